#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "renaming/NameTable.h"

namespace tobrelk::renaming {
namespace {

TEST(NameTableTest, NumbersNamesInTheOrderFirstMetAndFindsThemAgain) {
    // Far more names than the table expected, so that it grows many times on the way.
    std::vector<std::string> names;
    for (int i = 0; i < 50000; ++i) names.push_back("photo" + std::to_string(i) + ".jpg");
    names.push_back("");
    NameTable table(2);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(table.insert(names[i]), std::make_pair(i, true));
    }
    ASSERT_EQ(table.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A copy: the table compares the bytes, not where they are.
        const std::string copy = names[i];
        ASSERT_EQ(table.find(copy), i);
        ASSERT_EQ(table.insert(copy), std::make_pair(i, false));
        ASSERT_EQ(table.name(i), names[i]);
    }
    EXPECT_EQ(table.size(), names.size());
    for (const char* absent : {"photo50000.jpg", "photo1.jp", "Photo1.jpg", "photo1.jpg "}) {
        EXPECT_EQ(table.find(absent), NameTable::kNotFound) << absent;
    }
}

TEST(NameTableTest, AnEmptyTableFindsNothing) {
    const NameTable table;
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(""), NameTable::kNotFound);
    EXPECT_EQ(table.find("a"), NameTable::kNotFound);
}

}  // namespace
}  // namespace tobrelk::renaming
