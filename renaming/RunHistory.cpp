/*
 * Holds one undoable run in an optional, replaced on record and handed over by move.
 */
#include "RunHistory.h"

#include <utility>

namespace tobrelk::renaming {

void RunHistory::record(PerformedRun run) {
    if (!run.undoRenames.empty()) last_ = std::move(run);
}

void RunHistory::relocate(const std::string& was, const std::string& present) {
    if (last_ && last_->directory == was) last_->directory = present;
}

PerformedRun RunHistory::takeLast() {
    PerformedRun run = std::move(*last_);
    // The move alone would leave last_ holding a value.
    last_.reset();
    return run;
}

}  // namespace tobrelk::renaming
