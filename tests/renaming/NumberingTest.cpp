/*
 * Checks the renaming of files to numbers, from a single name up to a whole list. One test gives
 * numericName its width directly; the list tests let numericRenames derive it from how many names
 * there are. Near the top of the 32-bit range the list comes back shorter than its input, and the
 * last test pins the message for that stop.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "renaming/Numbering.h"

namespace tobrelk::renaming {
namespace {

using Names = std::vector<std::string>;

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

TEST(NumericName, PadsTheNumberAndKeepsTheExtension) {
    struct Case {
        std::int64_t number;
        int width;
        std::string oldName;
        std::string expected;
    };
    // The width is a minimum that leaves out the sign: -2 at width 2 gives -02, and 123 keeps its
    // three digits. The extension starts at the last dot, so x.tar.gz keeps only .gz.
    const Case cases[] = {
        {1, 2, "a.jpg", "01.jpg"},
        {12, 2, "l.jpg", "12.jpg"},
        {8, 1, "h.png", "8.png"},
        {123, 2, "a.jpg", "123.jpg"},
        {0, 3, "a.jpg", "000.jpg"},
        {-2, 2, "a.jpg", "-02.jpg"},
        {-123, 2, "a.jpg", "-123.jpg"},
        {std::numeric_limits<std::int32_t>::min(), 1, "a", "-2147483648"},
        {7, 1, "x.tar.gz", "7.gz"},
        {7, 1, "README", "7"},
        {7, 1, "old\\name", "7"},
        {7, 1, "a\xff.j\xfe", "7.j\xfe"},
    };
    for (const auto& [number, width, oldName, expected] : cases) {
        EXPECT_EQ(numericName(number, width, oldName), expected) << number << " " << oldName;
    }
}

// Copies the names into strings of their own, as callers pass a temporary list that is gone after
// the statement.
Names newNames(const RenameList& renames) {
    Names names;
    for (const RenameList::View rename : renames) names.emplace_back(rename.to);
    return names;
}

TEST(NumericRenames, CountUpPaddedToTheWidthOfTheCount) {
    EXPECT_EQ(newNames(numericRenames({"a.jpg", "b.png", "c"}, 1)), (Names{"1.jpg", "2.png", "3"}));
    // Nine entries give a width of one although the numbers run from 8 to 16: the count decides,
    // not the largest number.
    EXPECT_EQ(newNames(numericRenames(Names(9, "x.jpg"), 8)),
              (Names{"8.jpg", "9.jpg", "10.jpg", "11.jpg", "12.jpg", "13.jpg", "14.jpg", "15.jpg",
                     "16.jpg"}));
    const auto ten = newNames(numericRenames(Names(10, "x"), 1));
    EXPECT_EQ(ten.front(), "01");
    EXPECT_EQ(ten.back(), "10");
    const auto twelve = newNames(numericRenames(Names(12, "x.jpg"), -2));
    EXPECT_EQ(Names(twelve.begin(), twelve.begin() + 4),
              (Names{"-02.jpg", "-01.jpg", "00.jpg", "01.jpg"}));
    EXPECT_TRUE(numericRenames({}, 1).empty());
}

TEST(NumericRenames, StopBeforeTheNumberThatLeavesNoNextOne) {
    // From 2147483645 on, c would get 2147483647, after which no next number fits, so the list
    // ends at b.
    const auto renames = numericRenames({"a", "b", "c"}, kLargest - 2);
    EXPECT_EQ(renames, (RenameList{{"a", "2147483645"}, {"b", "2147483646"}}));
    EXPECT_TRUE(numericRenames({"a"}, kLargest).empty());
}

TEST(NumberRangeExceeded, NamesTheEntryItStoppedBefore) {
    EXPECT_EQ(
        numberRangeExceeded("c.jpg"),
        "Numérotation arrêtée avant «\u00a0c.jpg\u00a0»\u00a0: le numéro de départ ne peut pas "
        "dépasser 2147483647");
}

}  // namespace
}  // namespace tobrelk::renaming
