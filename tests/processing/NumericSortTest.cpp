/*
 * Checks valueOrder, which gives the places of entries sorted by their integer value, and
 * CompareNombres, which compares two values. sortByValue turns the places back into entries, so
 * the tables can list texts. One suite holds lists that sort; the other holds lists with an entry
 * that is no integer, where ConversionError must name the first such entry.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "processing/IntegerConversion.h"
#include "processing/NumericSort.h"

namespace tobrelk::processing {
namespace {

using Entries = std::vector<std::string>;

Entries sortByValue(const Entries& entries) {
    Entries sorted;
    // The order holds indices into `entries`, not ranks: for "10", "9", "100" it is 1, 0, 2.
    for (const std::uint32_t index : valueOrder(entries)) sorted.push_back(entries[index]);
    return sorted;
}

struct Sorted {
    Entries entries;
    Entries expected;
};

void PrintTo(const Sorted& sorted, std::ostream* out) {
    *out << ::testing::PrintToString(sorted.entries);
}

class SortByValueSorts : public ::testing::TestWithParam<Sorted> {};

TEST_P(SortByValueSorts, AscendingByIntegerValue) {
    EXPECT_EQ(sortByValue(GetParam().entries), GetParam().expected);
}

// Entries sort by value but keep their spelling: "$10" is 16 and "+0x0A" is 10, so "  9" goes
// first, blanks included. As text, "10" would go before "2".
INSTANTIATE_TEST_SUITE_P(Values, SortByValueSorts,
                         ::testing::Values(Sorted{{"10", "9", "100"}, {"9", "10", "100"}},
                                           Sorted{{"3", "-5"}, {"-5", "3"}},
                                           Sorted{{"2", "10"}, {"2", "10"}},
                                           Sorted{{"$10", "  9", "+0x0A"}, {"  9", "+0x0A", "$10"}},
                                           Sorted{{"2147483647", "-2147483648", "0"},
                                                  {"-2147483648", "0", "2147483647"}},
                                           // Fewer than two entries are never converted.
                                           Sorted{{"photo.jpg"}, {"photo.jpg"}}, Sorted{{}, {}}),
                         testing::NamedByPrintTo());

TEST(SortByValue, EqualValuesStayTogether) {
    const Entries sorted = sortByValue({"7", "1", "007", "+7"});
    EXPECT_EQ(sorted[0], "1");
    // Any order among the three spellings of 7 passes. This form of is_permutation takes no end
    // for the second range, which must be as long as the first: 4 entries less the leading "1" is
    // 3.
    EXPECT_TRUE(
        std::is_permutation(sorted.begin() + 1, sorted.end(), Entries{"7", "007", "+7"}.begin()));
}

// `offending` is the text the message must quote, byte for byte.
struct Rejected {
    Entries entries;
    std::string offending;
};

void PrintTo(const Rejected& rejected, std::ostream* out) {
    *out << ::testing::PrintToString(rejected.entries);
}

class SortByValueRejects : public ::testing::TestWithParam<Rejected> {};

TEST_P(SortByValueRejects, NamesTheFirstEntryThatIsNoInteger) {
    try {
        sortByValue(GetParam().entries);
        FAIL() << "sorted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + GetParam().offending + "' n'est pas une valeur entière correcte");
    }
}

// First means first in the list, not in sorted order: "b" is named before "a". Valid numbers
// around the entry do not help, and a trailing space is enough to reject "3 ".
INSTANTIATE_TEST_SUITE_P(Entries, SortByValueRejects,
                         ::testing::Values(Rejected{{"b", "a"}, "b"},
                                           Rejected{{"12", "x.jpg", "3", "y.jpg"}, "x.jpg"},
                                           Rejected{{"1", "2", "3 "}, "3 "},
                                           Rejected{{"\xff\xfe", "1"}, "\xff\xfe"}),
                         testing::NamedByPrintTo());

struct Comparison {
    std::int32_t first;
    std::int32_t second;
    int expected;
};

// INT32_MIN - INT32_MAX does not fit in 32 bits, so a result taken from the plain difference could
// have the wrong sign. The result is exactly -1, 0 or 1, not just any number of that sign.
TEST(CompareNombres, GivesTheSignOfTheDifferenceWithoutOverflow) {
    for (const Comparison& c : {Comparison{2, 10, -1}, Comparison{10, 2, 1}, Comparison{7, 7, 0},
                                Comparison{INT32_MIN, INT32_MAX, -1},
                                Comparison{INT32_MAX, INT32_MIN, 1}, Comparison{-5, 3, -1}}) {
        EXPECT_EQ(CompareNombres(c.first, c.second), c.expected) << c.first << " " << c.second;
    }
}

}  // namespace
}  // namespace tobrelk::processing
