#pragma once

#include <string>
#include <vector>

#include "renaming/BatchEntries.h"
#include "renaming/BatchPlan.h"

namespace tobrelk::window {

// The notice of the files a run gave a hidden name (one that starts with a dot): they left
// the file list, and the undo gives them their names back. Empty when there are none.
std::string hiddenNamesNotice(renaming::BatchEntries entries,
                              const std::vector<renaming::Outcome>& outcomes);

}  // namespace tobrelk::window
