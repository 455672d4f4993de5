#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "renaming/RenameList.h"

namespace tobrelk::renaming {
namespace {

// Names of any bytes but NUL and of any length come back as they went in, each pair whole,
// however the buffer grew on the way.
TEST(RenameListTest, GivesBackEachRenameAsItWasAdded) {
    const std::vector<Rename> renames = {
        {"a.jpg", "b.jpg"},          {"", "empty before"},
        {"empty after", ""},         {std::string(255, 'x'), "short"},
        {"caf\xe9.mp3", "\xff\xfe"},
    };
    RenameList list;
    list.reserve(1, 4);
    for (const Rename& rename : renames) list.push_back(rename.from, rename.to);
    ASSERT_EQ(list.size(), renames.size());
    for (std::size_t i = 0; i < renames.size(); ++i) {
        EXPECT_EQ(list[i].from, renames[i].from) << i;
        EXPECT_EQ(list[i].to, renames[i].to) << i;
    }
    EXPECT_TRUE(RenameList().empty());
}

}  // namespace
}  // namespace tobrelk::renaming
