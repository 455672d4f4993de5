#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tobrelk::processing {

// The row to make current once row `deleted` is gone and `remaining` entries are left: the
// entry that moved into its place, or the new last one; -1 when the list is empty.
int rowAfterDeletion(int deleted, int remaining);

// The places of the entries left once those at the places `deleted` (ascending) are gone.
std::vector<std::uint32_t> entriesKept(std::size_t entries,
                                       const std::vector<std::uint32_t>& deleted);

}  // namespace tobrelk::processing
