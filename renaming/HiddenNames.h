#pragma once

#include <string>
#include <vector>

#include "BatchEntries.h"
#include "BatchPlan.h"

namespace tobrelk::renaming {

// Whether the entry's rename, with that outcome, gives it a hidden name (one that starts with a
// dot) that it did not have.
bool becomesHidden(RenameList::View entry, const Outcome& outcome);

// The notice of the files a run gave a hidden name (one that starts with a dot): they left
// the file list, and the undo gives them their names back. Empty when there are none.
std::string hiddenNamesNotice(BatchEntries entries, const std::vector<Outcome>& outcomes);

}  // namespace tobrelk::renaming
