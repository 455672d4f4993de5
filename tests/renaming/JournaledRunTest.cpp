#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "renaming/JournaledRun.h"

namespace tobrelk::renaming {
namespace {

using testing::TempDirectory;

std::uint64_t inodeOf(const TempDirectory& directory, const std::string& name) {
    struct stat status {};
    EXPECT_EQ(stat(directory.pathOf(name).c_str(), &status), 0) << name;
    return status.st_ino;
}

// The journal on disk while the run goes gives each step the inode of the file it moves, the
// files of a circle through their temporary name; a missing file makes no step.
TEST(JournaledRunTest, ThePlanGivesEveryStepTheInodeOfTheFileItMoves) {
    TempDirectory directory;
    TempDirectory journals;
    for (const char* name : {"a", "b", "c"}) directory.write(name, name);
    const std::uint64_t a = inodeOf(directory, "a");
    const std::uint64_t b = inodeOf(directory, "b");
    const std::uint64_t c = inodeOf(directory, "c");
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    platform::PosixFileSystem fileSystem;
    const platform::JournalFiles files(journals.path());
    JournaledRuns runs(fileSystem, files);
    const PlannedRun run{
        directory.path(), RunKind::Text, {{"a", "b"}, {"b", "a"}, {"c", "d"}, {"x", "y"}}, 1, {}};
    std::vector<JournalStep> planned;
    runs.perform(run, [&](std::size_t, std::size_t) {
        // The journal is there from the first call after planning on.
        if (const auto names = files.names(); planned.empty() && !names.empty()) {
            EXPECT_EQ(names.size(), 1u);
            const auto reading = parseJournal(files.read(names.at(0), 1 << 20).value());
            EXPECT_TRUE(reading.journal && !reading.journal->finished) << reading.problem;
            if (reading.journal) planned = reading.journal->steps;
        }
        return true;
    });
    // The free move first, then the circle.
    const std::vector<JournalStep> expected{
        {"c", "d", c}, {"a", ".tobrelk-0", a}, {"b", "a", b}, {".tobrelk-0", "b", a}};
    EXPECT_EQ(planned, expected);
    EXPECT_EQ(directory.read("a"), "b");
    EXPECT_EQ(directory.read("b"), "a");
    EXPECT_EQ(directory.read("d"), "c");
}

// Stopped while it is planned, a run renames nothing and leaves no journal.
TEST(JournaledRunTest, AStopWhilePlanningRenamesNothing) {
    TempDirectory directory;
    TempDirectory journals;
    for (const char* name : {"a", "b"}) directory.write(name, name);
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    platform::PosixFileSystem fileSystem;
    const platform::JournalFiles files(journals.path());
    JournaledRuns runs(fileSystem, files);
    for (int stopAt = 1; stopAt <= 2; ++stopAt) {
        int calls = 0;
        const auto result =
            runs.perform({directory.path(), RunKind::Numbering, {{"a", "1"}, {"b", "2"}}, 1, {}},
                         [&](std::size_t done, std::size_t total) {
                             EXPECT_EQ(done, 0u);
                             EXPECT_EQ(total, 2u);
                             return ++calls < stopAt;
                         });
        EXPECT_EQ(calls, stopAt);
        EXPECT_EQ(directory.names(), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(files.names().empty());
        EXPECT_TRUE(result.performed.undoRenames.empty());
        for (const Outcome& outcome : result.batch.outcomes) {
            EXPECT_EQ(outcome.status, Status::NotAttempted);
        }
    }
    ASSERT_EQ(chdir("/"), 0);
}

// A run that renamed something is the one to take back: the journal of the run before goes,
// and a journal a crash left unfinished stays for the next start.
TEST(JournaledRunTest, ARunKeepsItsOwnJournalAndThoseLeftUnfinished) {
    TempDirectory directory;
    TempDirectory journals;
    directory.write("a");
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    platform::PosixFileSystem fileSystem;
    const platform::JournalFiles files(journals.path());
    RunJournal unfinished{false, "/elsewhere", {1, 2}, RunKind::Text, 1, 1, {{"x", "y", 3}}, {}};
    files.write("run-0.journal", formatJournal(unfinished));
    JournaledRuns runs(fileSystem, files);
    const std::string first =
        runs.perform({directory.path(), RunKind::Text, {{"a", "b"}}, 1, {}}).performed.journal;
    const std::string second =
        runs.perform({directory.path(), RunKind::Text, {{"b", "c"}}, 1, {}}).performed.journal;
    EXPECT_NE(first, second);
    EXPECT_EQ(files.names(), (std::vector<std::string>{"run-0.journal", second}));
    const auto last = parseJournal(files.read(second, 1 << 20).value()).journal;
    ASSERT_TRUE(last && last->finished);
    EXPECT_EQ(last->steps, (std::vector<JournalStep>{{"c", "b", last->steps.at(0).inode}}));
}

}  // namespace
}  // namespace tobrelk::renaming
