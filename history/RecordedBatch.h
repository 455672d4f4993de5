#pragma once

#include <vector>

#include "platform/FileSystem.h"
#include "renaming/BatchEntries.h"
#include "renaming/BatchRun.h"

namespace tobrelk::history {

// Carries out `recorded`, a batch over `entries` as its journal holds it: each of its steps
// in order. A step that fails settles its entry with that failure; the entry's later steps are
// not tried, and no other step is made in their place, but for one: within a circle, the files
// already moved go back to their old names, which the journal's files keep, rather than one
// staying under a temporary name (should that too fail, the outcome says which name it kept).
// An entry without steps keeps its recorded outcome. The result gives each moved file's birth
// time, which its renames learnt.
// `betweenSteps` is asked only while no file is under a temporary name; a stop leaves the
// entries not reached NotAttempted. Each step is made in the current directory by `fileSystem`,
// which is handed runs of moves that depend on no other together, as many as it takes at once:
// `betweenSteps` is then asked between two such runs.
renaming::BatchResult carryOutBatch(platform::FileSystem& fileSystem,
                                    renaming::BatchEntries entries, renaming::BatchResult recorded,
                                    const renaming::StepCallback& betweenSteps = {});

}  // namespace tobrelk::history
