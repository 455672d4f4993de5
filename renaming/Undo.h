#pragma once

#include <vector>

#include "BatchRun.h"
#include "Rename.h"
#include "Run.h"

namespace tobrelk::renaming {

// From the renames a run carried out, in order, one rename per file it moved: from the name
// the file ended with back to the one it had before the run. A file that passed through
// temporary names goes straight back; one that came back to its own name is left out.
std::vector<Rename> undoRenames(const std::vector<Rename>& performed);

// What is still to undo once the undo of `run` has returned `result`: the renames it did not
// reach, as a stopped undo leaves those files as the run named them. Those it tried are
// settled, failed or not.
PerformedRun leftToUndo(const PerformedRun& run, const BatchResult& result);

}  // namespace tobrelk::renaming
