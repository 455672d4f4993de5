#pragma once

#include <cstdint>
#include <vector>

#include "BatchRun.h"
#include "Rename.h"
#include "RenameList.h"
#include "Run.h"

namespace tobrelk::renaming {

// What takes back a batch over some entries.
struct BatchUndo {
    // One rename per file the batch moved, in the order the files first moved: from the name
    // the file ended with back to the one it had before. A file that passed through temporary
    // names goes straight back; one that came back to its own name is left out.
    RenameList renames;
    // Per rename, the entry whose file it moves.
    std::vector<std::uint32_t> entries;
};

BatchUndo undoBatch(BatchEntries entries, const std::vector<BatchStep>& performed);

}  // namespace tobrelk::renaming
