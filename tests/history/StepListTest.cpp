#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "history/StepList.h"

namespace tobrelk::history {
namespace {

std::vector<JournalStep> stepsOf(const StepList& list) {
    std::vector<JournalStep> steps;
    for (std::size_t i = 0; i < list.size(); ++i) steps.push_back(list[i]);
    return steps;
}

// Each step comes back whole, its size where it recorded one, whichever step records the first,
// and keeping some steps leaves them in order with their own names and numbers.
TEST(StepListTest, GivesBackEachStepAndKeepsTheOnesAskedForInOrder) {
    struct Case {
        const char* name;
        std::vector<JournalStep> steps;
    };
    const std::vector<Case> cases = {
        {"no sizes", {{"1.jpg", "a.jpg", 7, 70, -1}, {"2.jpg", std::string(255, 'b'), 8, 0, -1}}},
        {"sized from the first",
         {{"1.jpg", "a.jpg", 0, 0, 5}, {"2.jpg", "b.jpg", 0, 0, 0}, {"3", "", 0, 0, 9}}},
        {"sized from a later one",
         {{"caf\xe9", "\xff", 0, 0, -1}, {"x", "y", 0, 0, 12}, {"z", "w", 3, 4, -1}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StepList list;
        for (const JournalStep& step : test.steps) list.push_back(step);
        EXPECT_EQ(stepsOf(list), test.steps);
        list.keepIf([](std::size_t i) { return i != 1; });
        std::vector<JournalStep> kept = test.steps;
        kept.erase(kept.begin() + 1);
        EXPECT_EQ(stepsOf(list), kept);
    }
}

}  // namespace
}  // namespace tobrelk::history
