#pragma once

#include <optional>
#include <string>

#include "Run.h"

namespace tobrelk::renaming {

// The runs the user can take back: the last one that renamed at least one file.
class RunHistory {
  public:
    // Keeps `run` as the one to undo next when it renamed a file; a run that renamed nothing
    // leaves the one before it undoable.
    void record(PerformedRun run);

    // The run to undo next, if any.
    const std::optional<PerformedRun>& last() const { return last_; }

    // Hands out the run to undo next, which there must be, and forgets it, so that it is
    // never undone twice; what the undo does not reach is recorded again.
    PerformedRun takeLast();

    // The last run's directory, found at `present` after another program moved it from `was`.
    void relocate(const std::string& was, const std::string& present);

  private:
    std::optional<PerformedRun> last_;
};

}  // namespace tobrelk::renaming
