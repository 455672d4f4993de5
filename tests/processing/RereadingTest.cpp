#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "processing/Rereading.h"

namespace tobrelk::processing {
namespace {

using Names = std::vector<std::string>;
using Places = std::vector<std::uint32_t>;

// A re-read keeps the marks by name and drops from the processing list the entries whose file
// left; entries that named no listed file stay, duplicates alike.
TEST(KeepAcrossReread, KeepsMarksByNameAndDropsTheEntriesOfFilesThatLeft) {
    struct Case {
        const char* title;
        Names before;
        Marks marksBefore;
        Names now;
        Names entries;
        Marks marks;
        Places kept;
    };
    const std::vector<Case> cases = {
        {"nothing changed", {"a", "b"}, {1, 0}, {"a", "b"}, {"b", "a"}, {1, 0}, {0, 1}},
        {"a file came", {"a", "c"}, {0, 1}, {"a", "b", "c"}, {"c", "a"}, {0, 0, 1}, {0, 1}},
        {"a marked file left",
         {"a", "b", "c"},
         {1, 1, 0},
         {"a", "c"},
         {"b", "a", "b", "c"},
         {1, 0},
         {1, 3}},
        {"entries no file stood for", {"a"}, {0}, {}, {"a: 12", "gone", "a"}, {}, {0, 1}},
        {"renamed meanwhile", {"a", "b"}, {1, 1}, {"A", "b"}, {"a", "b"}, {0, 1}, {1}},
    };
    for (const Case& each : cases) {
        const KeptAcrossReread kept =
            keepAcrossReread(each.before, each.marksBefore, each.now, each.entries);
        EXPECT_EQ(kept.marks, each.marks) << each.title;
        EXPECT_EQ(kept.entriesKept, each.kept) << each.title;
    }
}

}  // namespace
}  // namespace tobrelk::processing
