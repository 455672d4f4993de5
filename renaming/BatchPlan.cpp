#include "BatchPlan.h"

#include "BareName.h"
#include "TemporaryName.h"

namespace tobrelk::renaming {
namespace {

int namesError(RenameList::View entry) {
    const int fromError = bareNameError(entry.from);
    return fromError != 0 ? fromError : bareNameError(entry.to);
}

}  // namespace

LeftAs LeftAs::temporary(std::uint32_t number) {
    LeftAs left;
    left.numberAfter_ = number + 1;
    return left;
}

platform::FileName LeftAs::name() const {
    return empty() ? platform::FileName() : temporaryName(numberAfter_ - 1);
}

BatchPlan planBatch(BatchEntries entries) {
    NameTable newNames(entries, entries.size());
    return planBatch(entries, newNames);
}

BatchPlan planBatch(BatchEntries entries, NameTable& newNames) {
    BatchPlan plan;
    plan.outcomes.resize(entries.size());
    // Room for every entry: what no move takes is never touched, and a million entries do not
    // leave the smaller arrays the list would grow through behind.
    plan.moves.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const RenameList::View entry = entries[i];
        Outcome& outcome = plan.outcomes[i];
        if (const int error = namesError(entry)) {
            outcome = {Status::Failed, platform::SystemError(error), {}};
        } else if (entry.from == entry.to) {
            outcome.status = Status::Done;
        } else if (!newNames.insert(NameTable::newName(i)).second) {
            outcome.status = Status::NameTakenInBatch;
        } else {
            plan.moves.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return plan;
}

}  // namespace tobrelk::renaming
