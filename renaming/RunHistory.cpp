#include "RunHistory.h"

#include <utility>

namespace tobrelk::renaming {

void RunHistory::record(PerformedRun run) {
    if (!run.undoRenames.empty()) last_ = std::move(run);
}

PerformedRun RunHistory::takeLast() {
    PerformedRun run = std::move(*last_);
    last_.reset();
    return run;
}

}  // namespace tobrelk::renaming
