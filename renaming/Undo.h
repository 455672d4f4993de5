#pragma once

#include <string>
#include <vector>

#include "Rename.h"

namespace tobrelk::renaming {

// What it takes to put back the last run: the directory it renamed in (absolute, since the
// user may have moved on since) and the renames that give its files their old names again.
// Nothing to undo when `renames` is empty.
struct Undo {
    std::string directory;
    std::vector<Rename> renames;
};

// From the renames a run carried out, in order, one rename per file it moved: from the name
// the file ended with back to the one it had before the run. A file that passed through
// temporary names goes straight back; one that came back to its own name is left out.
std::vector<Rename> undoRenames(const std::vector<Rename>& performed);

}  // namespace tobrelk::renaming
