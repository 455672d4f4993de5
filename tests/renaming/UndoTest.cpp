/*
 * Checks that a run of renames can be taken back, first on paper and then on disk. undoBatch turns
 * the entries of a run and the steps it performed into the renames that undo it, and performedRun
 * sets the identity of each moved file beside them. The round trips do a real run with renameBatch
 * in a temporary directory, feed its performed steps to undoBatch, and run the result through
 * renameBatch again. The undo thus rests on the steps that took place, not on the entries that
 * were asked for.
 */
#include <cerrno>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "CaseName.h"
#include "FaultyFileSystem.h"
#include "TempDirectory.h"
#include "renaming/BatchRun.h"
#include "renaming/Run.h"
#include "renaming/Undo.h"

namespace tobrelk::renaming {
namespace {

using Files = std::map<std::string, std::string>;
using Renames = std::vector<Rename>;

struct StepsCase {
    const char* title;
    Renames entries;
    // A step names its entry by index, so {1, StepKind::Forward, 0} moved the file of the second
    // entry.
    std::vector<BatchStep> performed;
    Renames undo;
};

// Copies the list into owned strings, since callers pass a member of a temporary result; the
// vector can then be compared with the expected one and given to renameBatch.
Renames renamesIn(const RenameList& list) {
    Renames renames;
    for (std::size_t i = 0; i < list.size(); ++i) {
        renames.push_back({std::string(list[i].from), std::string(list[i].to)});
    }
    return renames;
}

// GoogleTest finds this overload through the type's namespace and shows the title in place of the
// raw fields.
void PrintTo(const StepsCase& stepsCase, std::ostream* out) {
    *out << stepsCase.title;
}

class UndoRenamesTest : public ::testing::TestWithParam<StepsCase> {};

TEST_P(UndoRenamesTest, SendsEveryMovedFileStraightBack) {
    // The order of the list is compared too, and it is not an order to rename in one by one: in
    // the chain, 3 goes to 2 while 2 is still taken. The list has to run as a batch, which sorts
    // that out.
    EXPECT_EQ(renamesIn(undoBatch(GetParam().entries, GetParam().performed).renames),
              GetParam().undo);
}

// A file that moved in several steps gets one rename from where it is now to its old name: in the
// swap, Aside and OnFromAside of entry 0 together give b to a. A file that was sent back gets
// none, and one left aside starts from its temporary name.
INSTANTIATE_TEST_SUITE_P(Runs, UndoRenamesTest,
                         ::testing::Values(StepsCase{"nothing renamed", {{"a", "b"}}, {}, {}},
                                           StepsCase{"a chain, in the order the files moved",
                                                     {{"1", "2"}, {"2", "3"}},
                                                     {{1, StepKind::Forward, 0},
                                                      {0, StepKind::Forward, 0}},
                                                     {{"3", "2"}, {"2", "1"}}},
                                           StepsCase{"a swap through a temporary name",
                                                     {{"a", "b"}, {"b", "a"}},
                                                     {{0, StepKind::Aside, 3},
                                                      {1, StepKind::Forward, 0},
                                                      {0, StepKind::OnFromAside, 3}},
                                                     {{"b", "a"}, {"a", "b"}}},
                                           StepsCase{"files sent back where a circle failed",
                                                     {{"1", "2"}, {"2", "3"}, {"3", "1"}},
                                                     {{0, StepKind::Aside, 0},
                                                      {2, StepKind::Forward, 0},
                                                      {2, StepKind::Back, 0},
                                                      {0, StepKind::BackFromAside, 0}},
                                                     {}},
                                           StepsCase{"a file left under a temporary name",
                                                     {{"a", "b"}, {"b", "a"}},
                                                     {{0, StepKind::Aside, 0}},
                                                     {{".tobrelk-0", "a"}}}),
                         testing::NamedByPrintTo());

// The undo of a run keeps, beside each of its renames, what tells the file it moves back: the
// file's inode number, birth time and size, which the run knew per entry.
TEST(PerformedRunTest, KeepsWhatTellsEachFileBesideItsUndo) {
    const PlannedRun run{{.directory = "/d", .startBefore = 1, .startAfter = 1},
                         {{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}, {"f", "F"}}};
    // The order the entries moved in, and so their undo's order.
    const std::vector<std::vector<std::uint32_t>> orders = {{3, 1, 0, 2}, {4, 1, 0, 2}, {5}, {}};
    // The first two orders are not their own inverse, so mixing up the position in the undo with
    // the index of the entry would show. The second and third also leave out entries that did not
    // move.
    for (const auto& order : orders) {
        BatchResult result{std::vector<Outcome>(run.renames.size()), {}};
        for (const std::uint32_t entry : order) {
            result.performed.push_back({entry, StepKind::Forward, 0});
        }
        const PerformedRun performed =
            performedRun(run, result, {10, 11, 12, 13, 14, 15}, {}, "run.journal",
                         {20, 21, 22, 23, 24, 25}, {30, 31, 32, 33, 34, 35});
        ASSERT_EQ(performed.undoRenames.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(performed.undoRenames[i].to, run.renames[order[i]].from);
            // The tens digit tells the kind of value and the units digit the entry: in the first
            // order, undo 0 belongs to entry 3 and must give 13, 23 and 33.
            EXPECT_EQ(undoInode(performed, i), 10 + order[i]);
            EXPECT_EQ(undoBirth(performed, i), 20 + order[i]);
            EXPECT_EQ(undoSize(performed, i), 30 + order[i]);
        }
    }
}

struct RoundTrip {
    const char* title;
    // Maps each name to its content, and the contents differ within a case, so a file that came
    // back under another file's name would be noticed.
    Files before;
    Renames run;
    // New names the file system refuses during the run.
    std::set<std::string> refused;
};

void PrintTo(const RoundTrip& roundTrip, std::ostream* out) {
    *out << roundTrip.title;
}

class UndoRoundTripTest : public ::testing::TestWithParam<RoundTrip> {
  protected:
    // The entries hold bare names, which are resolved against the working directory. If the change
    // fails, the fatal assertion keeps the test body from running in some other directory.
    void SetUp() override { ASSERT_EQ(chdir(directory.path().c_str()), 0); }

    testing::TempDirectory directory;
};

// Whatever the run did, its undo, run as a batch, brings every file back under its old name.
TEST_P(UndoRoundTripTest, PutsEveryFileBackUnderItsOldName) {
    const RoundTrip& roundTrip = GetParam();
    for (const auto& [name, content] : roundTrip.before) directory.write(name, content);
    testing::FaultyFileSystem fileSystem;
    // The value returned is the error the rename is to fail with, or 0 to let it go ahead. Only
    // the new name counts: with a and b both refused, a file set aside can neither go on nor
    // return, and so stays under its temporary name.
    fileSystem.beforeRename = [&](int, const auto&, const auto& to) {
        return roundTrip.refused.contains(to) ? EACCES : 0;
    };
    const BatchResult run = renameBatch(fileSystem, roundTrip.run);
    // Without a change on disk, the comparison after the undo would pass even if the undo did
    // nothing.
    ASSERT_NE(directory.contents(), roundTrip.before);

    // The undo needs a file system without the refusals, since the old names it moves files back
    // to may be among the refused ones, as in the last case.
    platform::PosixFileSystem undoing;
    // Passes the steps as performed, so that entries that failed are not undone.
    const Renames undo = renamesIn(undoBatch(roundTrip.run, run.performed).renames);
    const BatchResult result = renameBatch(undoing, undo);
    EXPECT_EQ(directory.contents(), roundTrip.before);
    for (const Outcome& outcome : result.outcomes) EXPECT_EQ(outcome.status, Status::Done);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UndoRoundTripTest,
    ::testing::Values(RoundTrip{"renumbering",
                                {{"1.jpg", "one"}, {"2.jpg", "two"}, {"3.jpg", "three"}},
                                {{"1.jpg", "2.jpg"}, {"2.jpg", "3.jpg"}, {"3.jpg", "4.jpg"}},
                                {}},
                      RoundTrip{"a circle of three",
                                {{"1", "one"}, {"2", "two"}, {"3", "three"}},
                                {{"1", "2"}, {"2", "3"}, {"3", "1"}},
                                {}},
                      RoundTrip{"a run in which one rename failed",
                                {{"b.jpg", "B"}, {"c.jpg", "C"}, {"1.jpg", "kept"}},
                                {{"b.jpg", "1.jpg"}, {"c.jpg", "2.jpg"}},
                                {}},
                      RoundTrip{"names that are not UTF-8",
                                {{"\xff\xfe.jpg", "F"}, {"1.jpg", "one"}},
                                {{"\xff\xfe.jpg", "1.jpg"}, {"1.jpg", "\xff\xfe.jpg"}},
                                {}},
                      RoundTrip{"files a swap left under temporary names",
                                {{"a", "A"}, {"b", "B"}},
                                {{"a", "b"}, {"b", "a"}},
                                {"a", "b"}}),
    testing::NamedByPrintTo());

}  // namespace
}  // namespace tobrelk::renaming
