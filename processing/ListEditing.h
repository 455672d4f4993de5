#pragma once

namespace tobrelk::processing {

// The row to make current once row `deleted` is gone and `remaining` entries are left: the
// entry that moved into its place, or the new last one; -1 when the list is empty.
int rowAfterDeletion(int deleted, int remaining);

}  // namespace tobrelk::processing
