/*
 * Chooses the words for an outcome in three stages: its status, then its reason, then its error
 * number. The first stage with an answer returns, so the error counts only when the reason is
 * None.
 */
#include "FailureReason.h"

#include <cerrno>

#include "platform/ErrorText.h"
#include "platform/Translation.h"

namespace tobrelk::renaming {

std::string failureReason(const Outcome& outcome) {
    // Comes first, so a name taken within the batch is reported as such whatever reason or error
    // comes with it.
    if (outcome.status == Status::NameTakenInBatch)
        return platform::translate("FailureReport", "nom en double");
    switch (outcome.reason) {
        case Reason::None:
            break;
        case Reason::OutOfNumbers:
            return platform::translate("FailureReport", "hors de la plage des numéros");
        case Reason::AnotherFile:
            return platform::translate("FailureReport", "remplacé par un autre fichier");
        case Reason::RenamedSince:
            return platform::translate("FailureReport", "renommé depuis");
        case Reason::RenamedByLaterRun:
            return platform::translate("FailureReport", "renommé depuis par un renommage suivant");
        case Reason::Indistinguishable:
            return platform::translate("FailureReport",
                                       "même taille qu'un autre fichier, impossible de les "
                                       "distinguer");
    }
    switch (outcome.error.number()) {
        // Renaming onto a directory that is not empty may fail with either number, so both get the
        // same words.
        case EEXIST:
        case ENOTEMPTY:
            return platform::translate("FailureReport", "existe déjà");
        // What bareNameError refuses, and what the file system refuses for the same reasons.
        case EINVAL:
        case ENAMETOOLONG:
            return platform::translate("FailureReport", "nom refusé");
        default:
            return platform::describeError(outcome.error);
    }
}

}  // namespace tobrelk::renaming
