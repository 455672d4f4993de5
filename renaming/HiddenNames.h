#pragma once

#include "BatchPlan.h"
#include "RenameList.h"

namespace tobrelk::renaming {

// Whether the entry's rename, with that outcome, gives it a hidden name (one that starts with a
// dot) that it did not have.
bool becomesHidden(RenameList::View entry, const Outcome& outcome);

}  // namespace tobrelk::renaming
