/*
 * Checks entriesKept, which turns a number of entries and the places deleted into the places that
 * stay, in ascending order.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "processing/ListEditing.h"

namespace tobrelk::processing {
namespace {

using Places = std::vector<std::uint32_t>;

TEST(EntriesKept, LeavesOutTheDeletedPlacesInOrder) {
    EXPECT_EQ(entriesKept(5, {1, 3}), (Places{0, 2, 4}));
    EXPECT_EQ(entriesKept(3, {0, 1, 2}), Places{});
    EXPECT_EQ(entriesKept(3, {}), (Places{0, 1, 2}));
}

}  // namespace
}  // namespace tobrelk::processing
