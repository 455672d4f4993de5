#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "renaming/NameTable.h"

namespace tobrelk::renaming {
namespace {

std::string photo(std::size_t i) {
    return "photo" + std::to_string(i) + ".jpg";
}

TEST(NameTableTest, KnowsEachNameByWhereItWasFirstMetAndFindsItAgain) {
    // Each entry's new name is the next one's old name; the last entry's names are empty.
    std::vector<Rename> entries;
    for (std::size_t i = 0; i < 25000; ++i) entries.push_back({photo(i), photo(i + 1)});
    entries.push_back({"", ""});
    const std::size_t last = entries.size() - 1;
    // Far fewer names than it gets, so that the table grows many times on the way.
    NameTable table(entries, 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(table.insert(NameTable::newName(i)), std::make_pair(NameTable::newName(i), true));
    }
    EXPECT_EQ(table.insert(NameTable::oldName(0)), std::make_pair(NameTable::oldName(0), true));
    for (std::size_t i = 1; i < last; ++i) {
        ASSERT_EQ(table.insert(NameTable::oldName(i)),
                  std::make_pair(NameTable::newName(i - 1), false));
    }
    EXPECT_EQ(table.insert(NameTable::oldName(last)),
              std::make_pair(NameTable::newName(last), false));

    for (std::size_t i = 0; i <= last; ++i) {
        // A copy: the table compares the bytes, not where they are.
        const std::string copy = entries[i].to;
        ASSERT_EQ(table.find(copy), NameTable::newName(i));
        ASSERT_EQ(table.name(NameTable::newName(i)), copy);
    }
    EXPECT_EQ(table.find(photo(0)), NameTable::oldName(0));
    for (const char* absent : {"photo25001.jpg", "photo1.jp", "Photo1.jpg", "photo1.jpg "}) {
        EXPECT_EQ(table.find(absent), NameTable::kNotFound) << absent;
    }
}

TEST(NameTableTest, AnEmptyTableFindsNothing) {
    const std::vector<Rename> entries;
    const NameTable table(entries, 0);
    EXPECT_EQ(table.find(""), NameTable::kNotFound);
    EXPECT_EQ(table.find("a"), NameTable::kNotFound);
}

}  // namespace
}  // namespace tobrelk::renaming
