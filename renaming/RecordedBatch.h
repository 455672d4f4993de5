#pragma once

#include <vector>

#include "BatchRun.h"
#include "Rename.h"

namespace tobrelk::renaming {

// Carries out `recorded`, a batch over `entries` as its journal holds it: each of its steps
// in order, and nothing else. A step that fails settles its entry with that failure (and
// the temporary name its file kept, if any); the entry's later steps are not tried, and no
// other step is made in their place. An entry without steps keeps its recorded outcome.
// `betweenSteps` is asked only while no file is under a temporary name; a stop leaves the
// entries not reached NotAttempted.
BatchResult carryOutBatch(const RenameNoReplace& rename, const std::vector<Rename>& entries,
                          BatchResult recorded, const StepCallback& betweenSteps = {});

}  // namespace tobrelk::renaming
