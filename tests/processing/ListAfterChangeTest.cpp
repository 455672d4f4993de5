/*
 * Checks namesAfterChange against a plain recomputation that filters out the names that left,
 * appends those that came and sorts the whole. The recomputation sorts with sortNamesIgnoringCase,
 * so both must agree on the order of names that differ by case alone. sameNames is checked apart,
 * as a comparison that ignores order but not repetition.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "processing/ListAfterChange.h"
#include "processing/NameOrder.h"

namespace tobrelk::processing {
namespace {

using Names = std::vector<std::string>;

// `left` holds views, so the names behind them must outlive the case; the string literals used
// here do.
struct Change {
    const char* title;
    Names shown;
    std::vector<std::string_view> left;
    Names came;
};

// The list worked out from the names that left and came is the list sorted afresh.
class ListAfterChangeTest : public ::testing::TestWithParam<Change> {};

TEST_P(ListAfterChangeTest, IsTheListSortedAfresh) {
    const Change& change = GetParam();
    Names afresh;
    for (const std::string& name : change.shown) {
        // Compared by exact bytes: "abc" leaving does not take "ABC" with it.
        if (std::find(change.left.begin(), change.left.end(), name) == change.left.end()) {
            afresh.push_back(name);
        }
    }
    afresh.insert(afresh.end(), change.came.begin(), change.came.end());
    sortNamesIgnoringCase(afresh);
    EXPECT_EQ(namesAfterChange(change.shown, change.left, change.came), afresh);
}

// The names need not come sorted. In "some prefixed", a.jpg and c.jpg leave B.jpg alone, and the
// two that came follow it as x_a.jpg, x_c.jpg. In "case and accents" even the shown list is out of
// order.
INSTANTIATE_TEST_SUITE_P(Changes, ListAfterChangeTest,
                         ::testing::Values(Change{"numbered",
                                                  {"b.jpg", "c.jpg", "d.png"},
                                                  {"b.jpg", "c.jpg", "d.png"},
                                                  {"1.jpg", "2.jpg", "3.png"}},
                                           Change{"some prefixed",
                                                  {"a.jpg", "B.jpg", "c.jpg"},
                                                  {"c.jpg", "a.jpg"},
                                                  {"x_c.jpg", "x_a.jpg"}},
                                           Change{"case and accents",
                                                  {"Zèbre", "abc", "ÉTÉ"},
                                                  {"abc"},
                                                  {"ábc", "ABC", "été"}},
                                           Change{"nothing moved", {"a", "b"}, {}, {}}),
                         [](const auto& info) { return testing::caseName(info.param.title); });

TEST(SameNamesTest, HoldsEachNameAsOftenInAnyOrder) {
    EXPECT_TRUE(sameNames({"b", "a", "c"}, {"a", "b", "c"}));
    EXPECT_TRUE(sameNames({}, {}));
    EXPECT_FALSE(sameNames({"a", "b"}, {"a", "b", "c"}));
    EXPECT_FALSE(sameNames({"a", "d", "c"}, {"a", "b", "c"}));
    // Same length, and each name of the second list is in the first: the repeated "a" is what
    // tells them apart.
    EXPECT_FALSE(sameNames({"a", "b"}, {"a", "a"}));
    EXPECT_FALSE(sameNames({"A"}, {"a"}));
}

}  // namespace
}  // namespace tobrelk::processing
