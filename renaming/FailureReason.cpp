#include "FailureReason.h"

#include "platform/ErrorText.h"

namespace tobrelk::renaming {

std::string failureReason(const Outcome& outcome) {
    if (outcome.status == Status::NameTakenInBatch) return "nom en double";
    switch (outcome.error) {
        case EEXIST:
        case ENOTEMPTY:
            return "existe déjà";
        // What bareNameError refuses, and what the file system refuses for the same reasons.
        case EINVAL:
        case ENAMETOOLONG:
            return "nom refusé";
        case kOutOfNumbers:
            return "hors de la plage des numéros";
        default:
            return platform::describeError(outcome.error);
    }
}

}  // namespace tobrelk::renaming
