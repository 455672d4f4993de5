#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "renaming/RenameList.h"

namespace tobrelk::renaming {
namespace {

void expectRenames(const RenameList& list, const std::vector<Rename>& renames) {
    ASSERT_EQ(list.size(), renames.size());
    for (std::size_t i = 0; i < renames.size(); ++i) {
        EXPECT_EQ(list[i].from, renames[i].from) << i;
        EXPECT_EQ(list[i].to, renames[i].to) << i;
    }
}

// Names of any bytes, NUL included, and of any length come back as they went in, each pair
// whole, however the buffer grew on the way, and so do those kept of them.
TEST(RenameListTest, GivesBackEachRenameAsItWasAdded) {
    const std::vector<Rename> renames = {
        {"a.jpg", "b.jpg"},
        {"", "empty before"},
        {"empty after", ""},
        {std::string("n\0ul", 4), "x"},
        {std::string(255, 'x'), "short"},
        {"y", std::string("\0", 1)},
        {"caf\xe9.mp3", "\xff\xfe"},
    };
    RenameList list;
    list.reserve(1, 4);
    for (const Rename& rename : renames) list.push_back(rename.from, rename.to);
    expectRenames(list, renames);
    EXPECT_TRUE(RenameList().empty());

    list.keepIf([](std::size_t i) { return i % 2 == 1; });
    expectRenames(list, {renames[1], renames[3], renames[5]});
    list.keepIf([](std::size_t i) { return i != 1; });
    expectRenames(list, {renames[1], renames[5]});
}

}  // namespace
}  // namespace tobrelk::renaming
