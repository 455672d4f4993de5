/*
 * Runs batches of renames on real files in a temporary directory and compares both what each entry
 * reported and what the directory holds afterwards. A test writes its files, hands the entries to
 * renameBatch, turns the outcomes into short words with describe, then reads every file back. The
 * names are relative, so the fixture must enter its directory before anything is renamed. Most
 * situations are rows of one table, run once from a vector of renames and once from a packed list;
 * the tests after it look at the steps performed, inject errors through FaultyFileSystem, or stop
 * a batch midway.
 */
#include <cerrno>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "CaseName.h"
#include "FaultyFileSystem.h"
#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "renaming/BatchRun.h"
#include "renaming/RenameList.h"

namespace tobrelk::renaming {
namespace {

using Files = std::map<std::string, std::string>;
using Renames = std::vector<Rename>;

// What an entry should come to: "done", "taken" (by an earlier entry), "stopped", or the
// name of the errno it failed with.
std::string describe(const Outcome& outcome) {
    // Only Failed leaves the switch: the other statuses are told by one word, while a failure
    // still needs its errno, and perhaps the name the file was left under.
    switch (outcome.status) {
        case Status::Done:
            return "done";
        case Status::NameTakenInBatch:
            return "taken";
        case Status::NotAttempted:
            return "stopped";
        case Status::Failed:
            break;
    }
    // An errno outside the four named here comes out as its number, so an unexpected failure still
    // shows its cause in the comparison.
    const int error = outcome.error.number();
    std::string text = error == EEXIST   ? "EEXIST"
                       : error == ENOENT ? "ENOENT"
                       : error == EINVAL ? "EINVAL"
                       : error == EACCES ? "EACCES"
                                         : std::to_string(error);
    // A file stranded under a temporary name gets a suffix, as in "EACCES left as .tobrelk-0";
    // expecting plain "EACCES" therefore also checks that no such name was reported.
    if (!outcome.leftAs.empty()) text += " left as " + outcome.leftAs.name();
    return text;
}

std::vector<std::string> described(const BatchResult& result) {
    std::vector<std::string> outcomes;
    for (const auto& outcome : result.outcomes) outcomes.push_back(describe(outcome));
    return outcomes;
}

// A batch run in a fresh directory that is the current one, as the window keeps it.
class BatchRunTest : public ::testing::Test {
  protected:
    // The fixture's members exist before SetUp, so the directory is there to enter. The assertion
    // is fatal: if chdir fails, GoogleTest skips the test body, and no rename happens in whatever
    // directory the tests were started from.
    void SetUp() override { ASSERT_EQ(chdir(directory.path().c_str()), 0); }

    void create(const Files& files) {
        for (const auto& [name, content] : files) directory.write(name, content);
    }

    // Every file of the directory, hidden ones included, with its content.
    Files contents() const { return directory.contents(); }

    // The whole result stays in the fixture, so a test can still look at the steps performed after
    // comparing the returned words.
    std::vector<std::string> run(const Renames& entries, const StepCallback& betweenSteps = {}) {
        result = renameBatch(fileSystem, entries, betweenSteps);
        return described(result);
    }

    // GoogleTest builds a new fixture for each test, so no files carry over from one case to the
    // next. Inside tobrelk, `testing` means the project's own namespace, which is why GoogleTest's
    // is written with leading colons.
    testing::TempDirectory directory;
    platform::PosixFileSystem fileSystem;
    BatchResult result;
};

// The outcomes stand in the order of the entries, one for each, whatever order the renames were
// made in.
struct Case {
    const char* title;
    Files before;
    Renames entries;
    std::vector<std::string> outcomes;
    Files after;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Case.
void PrintTo(const Case& batchCase, std::ostream* out) {
    *out << batchCase.title;
}

class BatchCases : public BatchRunTest, public ::testing::WithParamInterface<Case> {};

// Each entry fares as if renamed one after the other, except that a name freed by the batch
// is free.
TEST_P(BatchCases, RenameWithoutReplacingAnything) {
    // Outcomes and contents are both compared: the first shows what was reported, the second what
    // really happened, including a temporary name left behind or a kept file overwritten.
    create(GetParam().before);
    EXPECT_EQ(run(GetParam().entries), GetParam().outcomes);
    EXPECT_EQ(contents(), GetParam().after);
}

// An undo hands its entries packed in one buffer rather than as renames: they fare the same.
TEST_P(BatchCases, RenameTheSameFromEntriesPacked) {
    create(GetParam().before);
    RenameList packed;
    // Entries are added in the same order, so the expected outcomes match position by position in
    // both forms.
    for (const Rename& entry : GetParam().entries) packed.push_back(entry.from, entry.to);
    result = renameBatch(fileSystem, packed);
    EXPECT_EQ(described(result), GetParam().outcomes);
    EXPECT_EQ(contents(), GetParam().after);
}

// In the renumbering, "3.jpg" moves first to the free "4.jpg", then "2.jpg" and "1.jpg" follow,
// each into the name just freed. When a file outside the batch holds the end of a chain, nothing
// is freed and the error passes back: "2" cannot become "3", so "1" cannot become "2". A circle
// has no free end, so one file must step aside under a temporary name. An entry means the file
// that had its name at the start: after "x" becomes "4", the entry from "4" finds ENOENT instead
// of moving that file again.
INSTANTIATE_TEST_SUITE_P(
    Batches, BatchCases,
    ::testing::Values(Case{"distinct names",
                           {{"a.jpg", "A"}, {"b.jpg", "B"}},
                           {{"a.jpg", "1.jpg"}, {"b.jpg", "2.jpg"}},
                           {"done", "done"},
                           {{"1.jpg", "A"}, {"2.jpg", "B"}}},
                      Case{"renumbering: a chain moves from its free end",
                           {{"1.jpg", "one"}, {"2.jpg", "two"}, {"3.jpg", "three"}},
                           {{"1.jpg", "2.jpg"}, {"2.jpg", "3.jpg"}, {"3.jpg", "4.jpg"}},
                           {"done", "done", "done"},
                           {{"2.jpg", "one"}, {"3.jpg", "two"}, {"4.jpg", "three"}}},
                      Case{"a swap",
                           {{"a", "A"}, {"b", "B"}},
                           {{"a", "b"}, {"b", "a"}},
                           {"done", "done"},
                           {{"a", "B"}, {"b", "A"}}},
                      Case{"a circle of three",
                           {{"1", "one"}, {"2", "two"}, {"3", "three"}},
                           {{"1", "2"}, {"2", "3"}, {"3", "1"}},
                           {"done", "done", "done"},
                           {{"1", "three"}, {"2", "one"}, {"3", "two"}}},
                      Case{"a file outside the batch holds the new name",
                           {{"b.jpg", "B"}, {"c.jpg", "C"}, {"1.jpg", "kept"}},
                           {{"b.jpg", "1.jpg"}, {"c.jpg", "2.jpg"}},
                           {"EEXIST", "done"},
                           {{"1.jpg", "kept"}, {"b.jpg", "B"}, {"2.jpg", "C"}}},
                      Case{"a chain blocked at its end stays put",
                           {{"1", "one"}, {"2", "two"}, {"3", "kept"}},
                           {{"1", "2"}, {"2", "3"}},
                           {"EEXIST", "EEXIST"},
                           {{"1", "one"}, {"2", "two"}, {"3", "kept"}}},
                      Case{"two entries with one new name",
                           {{"IMG_1", "upper"}, {"img_1", "lower"}},
                           {{"IMG_1", "1"}, {"img_1", "1"}},
                           {"done", "taken"},
                           {{"1", "upper"}, {"img_1", "lower"}}},
                      Case{"a name listed twice goes with the first entry",
                           {{"a", "A"}},
                           {{"a", "1"}, {"a", "2"}},
                           {"done", "ENOENT"},
                           {{"1", "A"}}},
                      Case{"a name listed twice goes with the second entry when the first fails",
                           {{"a", "A"}, {"1", "kept"}},
                           {{"a", "1"}, {"a", "2"}},
                           {"EEXIST", "done"},
                           {{"1", "kept"}, {"2", "A"}}},
                      Case{"a name listed twice around a swap keeps to the file it named",
                           {{"a", "A"}, {"b", "B"}},
                           {{"a", "b"}, {"b", "a"}, {"a", "c"}},
                           {"done", "done", "ENOENT"},
                           {{"a", "B"}, {"b", "A"}}},
                      Case{"an entry names a file as listed, not one the batch moves in",
                           {{"x", "X"}},
                           {{"x", "4"}, {"4", "5"}},
                           {"done", "ENOENT"},
                           {{"4", "X"}}},
                      Case{"a missing file frees its name",
                           {{"b", "B"}},
                           {{"a", "1"}, {"b", "a"}},
                           {"ENOENT", "done"},
                           {{"a", "B"}}},
                      Case{"an unchanged name keeps it",
                           {{"a", "A"}, {"b", "B"}},
                           {{"a", "a"}, {"b", "a"}},
                           {"done", "EEXIST"},
                           {{"a", "A"}, {"b", "B"}}},
                      Case{"names that would leave the directory",
                           {{"a", "A"}},
                           {{"a", "sub/a"}, {"a", ".."}, {"a", ""}, {"../a", "b"}},
                           {"EINVAL", "EINVAL", "EINVAL", "EINVAL"},
                           {{"a", "A"}}},
                      Case{"names that are not UTF-8",
                           {{"\xff\xfe.jpg", "F"}, {"1.jpg", "one"}},
                           {{"\xff\xfe.jpg", "1.jpg"}, {"1.jpg", "\xff\xfe.jpg"}},
                           {"done", "done"},
                           {{"1.jpg", "F"}, {"\xff\xfe.jpg", "one"}}},
                      Case{"a temporary name already in use is left alone",
                           {{"a", "A"}, {"b", "B"}, {".tobrelk-0", "mine"}},
                           {{"a", "b"}, {"b", "a"}},
                           {"done", "done"},
                           {{"a", "B"}, {"b", "A"}, {".tobrelk-0", "mine"}}}),
    testing::NamedByPrintTo());

TEST_F(BatchRunTest, ReportsEveryRenameMadeInOrderTemporaryNamesIncluded) {
    create({{"1", "one"}, {"2", "two"}, {"a", "A"}, {"b", "B"}});
    const Renames entries{{"1", "2"}, {"2", "3"}, {"a", "b"}, {"b", "a"}};
    run(entries);
    Renames performed;
    // A step is turned back into a pair of names with the help of the entries, so this must be the
    // same list that was run.
    for (const BatchStep& step : result.performed) performed.push_back(stepRename(entries, step));
    // The chain goes from its free end, "2" before "1". The swap then takes three renames for two
    // entries: "a" steps aside, "b" becomes "a", and the file set aside becomes "b". Four entries
    // thus give five steps.
    EXPECT_EQ(
        performed,
        (Renames{{"2", "3"}, {"1", "2"}, {"a", ".tobrelk-0"}, {"b", "a"}, {".tobrelk-0", "b"}}));
}

using testing::FaultyFileSystem;

TEST_F(BatchRunTest, AFileThatCannotMoveBreaksItsCircleWithoutLeavingATemporaryName) {
    create({{"1", "one"}, {"2", "two"}, {"3", "three"}});
    FaultyFileSystem refusing;
    // A nonzero return is the errno the rename fails with, and 0 lets it go ahead. The refusal
    // goes by the old name, so it holds however often "3" is tried.
    refusing.beforeRename = [](int, const auto& from, const auto&) {
        return from == "3" ? EACCES : 0;
    };
    // Once "1" has stepped aside, "3" is refused and keeps its name. "2" is then blocked by "3",
    // and "1" by "2", so both report EEXIST, and the file set aside returns to "1".
    result = renameBatch(refusing, {{"1", "2"}, {"2", "3"}, {"3", "1"}});
    EXPECT_EQ(described(result), (std::vector<std::string>{"EEXIST", "EEXIST", "EACCES"}));
    EXPECT_EQ(contents(), (Files{{"1", "one"}, {"2", "two"}, {"3", "three"}}));
}

TEST_F(BatchRunTest, AFileThatCanGoNowhereSaysWhichNameItKept) {
    create({{"a", "A"}, {"b", "B"}});
    FaultyFileSystem refusing;
    // Stepping aside to the temporary name is allowed, but both real names are refused as targets.
    // The first file can then neither go on to "b" nor return to "a".
    refusing.beforeRename = [](int, const auto&, const auto& to) {
        return to == "a" || to == "b" ? EACCES : 0;
    };
    result = renameBatch(refusing, {{"a", "b"}, {"b", "a"}});
    EXPECT_EQ(described(result), (std::vector<std::string>{"EACCES left as .tobrelk-0", "EACCES"}));
    EXPECT_EQ(contents(), (Files{{".tobrelk-0", "A"}, {"b", "B"}}));
}

TEST_F(BatchRunTest, ARenameThatFailsOnceWithinACircleMovesItsFilesBack) {
    // The calls: "1" steps aside, "3" and "2" move on, then "1" takes its new name.
    const std::vector<std::string> outcomesByFailingCall[] = {
        {"EACCES", "EEXIST", "EEXIST"},
        {"EEXIST", "EEXIST", "EACCES"},
        {"EEXIST", "EACCES", "EEXIST"},
        {"EACCES", "EEXIST", "EEXIST"},
    };
    // Failing call 3 is the case where "3" has already become "1": it must go back to "3" before
    // the file set aside can return to "1". Failing call 4 has two such moves to take back.
    for (int failing = 1; failing <= 4; ++failing) {
        SCOPED_TRACE(failing);
        create({{"1", "one"}, {"2", "two"}, {"3", "three"}});
        FaultyFileSystem refusing;
        // Only one call is refused, so the renames that move files back, having later numbers,
        // succeed.
        refusing.beforeRename = [failing](int call, const auto&, const auto&) {
            return call == failing ? EACCES : 0;
        };
        result = renameBatch(refusing, {{"1", "2"}, {"2", "3"}, {"3", "1"}});
        EXPECT_EQ(described(result), outcomesByFailingCall[failing - 1]);
        EXPECT_EQ(contents(), (Files{{"1", "one"}, {"2", "two"}, {"3", "three"}}));
    }
}

TEST_F(BatchRunTest, StopsBetweenStepsWhenAsked) {
    create({{"a", "A"}, {"b", "B"}, {"c", "C"}});
    std::vector<std::size_t> settledCounts;
    // The callback is asked before each rename, first with 0 settled. Returning false at 2 leaves
    // the third entry untried, and the callback is not asked again.
    const auto outcomes =
        run({{"a", "1"}, {"b", "2"}, {"c", "3"}}, [&](std::size_t settled, std::size_t total) {
            EXPECT_EQ(total, 3u);
            settledCounts.push_back(settled);
            return settled < 2;
        });
    EXPECT_EQ(outcomes, (std::vector<std::string>{"done", "done", "stopped"}));
    EXPECT_EQ(settledCounts, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(contents(), (Files{{"1", "A"}, {"2", "B"}, {"c", "C"}}));
}

}  // namespace
}  // namespace tobrelk::renaming
