#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "CaseName.h"
#include "TempDirectory.h"
#include "history/JournaledRun.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::history {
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
    const renaming::PlannedRun run{.header = {.directory = directory.path(), .startBefore = 1},
                                   .renames = {{"a", "b"}, {"b", "a"}, {"c", "d"}, {"x", "y"}}};
    std::vector<JournalStep> planned;
    runs.perform(run, [&](std::size_t, std::size_t) {
        // The journal is there from the first call after planning on.
        if (const auto names = files.names(); planned.empty() && !names.empty()) {
            EXPECT_EQ(names.size(), 1u);
            const auto reading = readJournal(files, names.at(0)).value();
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
        const auto result = runs.perform({.header = {.directory = directory.path(),
                                                     .action = renaming::NumberingAction{},
                                                     .startBefore = 1},
                                          .renames = {{"a", "1"}, {"b", "2"}}},
                                         [&](std::size_t done, std::size_t total) {
                                             EXPECT_EQ(done, 0u);
                                             EXPECT_EQ(total, 2u);
                                             return ++calls < stopAt;
                                         });
        EXPECT_EQ(calls, stopAt);
        EXPECT_EQ(directory.names(), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(files.names().empty());
        EXPECT_EQ(result.renamed, 0u);
        EXPECT_EQ(runs.newestNotTakenBack(), nullptr);
        for (const renaming::Outcome& outcome : result.batch.outcomes) {
            EXPECT_EQ(outcome.status, renaming::Status::NotAttempted);
        }
    }
    ASSERT_EQ(chdir("/"), 0);
}

// A run that renamed something is the one to take back: the journal of the run before stays in
// the history, and a journal a crash left unfinished stays for the next start.
TEST(JournaledRunTest, ARunKeepsItsOwnJournalAndThoseLeftUnfinished) {
    TempDirectory directory;
    TempDirectory journals;
    directory.write("a");
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    platform::PosixFileSystem fileSystem;
    const platform::JournalFiles files(journals.path());
    RunJournal unfinished{
        .run = {.directory = "/elsewhere", .identity = {1, 2}, .startBefore = 1, .startAfter = 1},
        .steps = {{"x", "y", 3}}};
    files.write("run-0.journal", formatJournal(unfinished));
    JournaledRuns runs(fileSystem, files);
    runs.perform(
        {.header = {.directory = directory.path(), .startBefore = 1}, .renames = {{"a", "b"}}});
    const std::string first = runs.newestNotTakenBack()->journal;
    runs.perform(
        {.header = {.directory = directory.path(), .startBefore = 1}, .renames = {{"b", "c"}}});
    const std::string second = runs.newestNotTakenBack()->journal;
    EXPECT_NE(first, second);
    EXPECT_EQ(files.names(), (std::vector<std::string>{"run-0.journal", first, second}));
    const auto last = readJournal(files, second).value().journal;
    ASSERT_TRUE(last && last->finished);
    // With the birth time the run's own check of the file learnt.
    const auto mark = fileSystem.fileMark("c").value();
    EXPECT_EQ(last->steps, (std::vector<JournalStep>{{"c", "b", mark.inode, mark.birth}}));
}

// A file of the state directory named like a journal but no journal, made by a mishap or on
// purpose, and what its refusal says.
struct HostileJournal {
    const char* kind;
    std::function<void(const TempDirectory& journals, const std::string& name)> make;
    const char* problem;
};

void PrintTo(const HostileJournal& hostile, std::ostream* out) {
    *out << hostile.kind;
}

class HostileJournalTest : public ::testing::TestWithParam<HostileJournal> {};

// Each is reported once and set aside, the start never waits on it nor reads it whole, and
// the runs after it still tidy the journals they take over from.
TEST_P(HostileJournalTest, IsRefusedOnceWithoutBlockingTheStart) {
    TempDirectory directory;
    TempDirectory journals;
    directory.write("a");
    const platform::JournalFiles files(journals.path());
    const std::string hostile = "run-0.journal";
    GetParam().make(journals, hostile);
    platform::PosixFileSystem fileSystem;
    JournaledRuns runs(fileSystem, files);

    auto start = std::async(std::launch::async, [&runs] { return runs.takeUp(); });
    if (start.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        // A writer lets a reader stuck on the FIFO go, so that the test ends.
        close(open(journals.pathOf(hostile).c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "the start waits on " << GetParam().kind;
    }
    const StoredJournals first = start.get();
    ASSERT_EQ(first.problems.size(), 1U);
    EXPECT_NE(first.problems[0].find(journals.pathOf(hostile)), std::string::npos);
    EXPECT_NE(first.problems[0].find(GetParam().problem), std::string::npos) << first.problems[0];
    EXPECT_TRUE(first.unfinished.empty());
    EXPECT_EQ(runs.newestNotTakenBack(), nullptr);
    EXPECT_TRUE(journals.exists(hostile + ".refused"));
    EXPECT_TRUE(files.names().empty());
    EXPECT_TRUE(runs.takeUp().problems.empty());

    // Come back between two runs, it stops neither from keeping its journal beside the one
    // before, nor the history from telling both.
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    runs.perform(
        {.header = {.directory = directory.path(), .startBefore = 1}, .renames = {{"a", "b"}}});
    GetParam().make(journals, hostile);
    const std::string earlier = runs.newestNotTakenBack()->journal;
    const JournaledResult second = runs.perform(
        {.header = {.directory = directory.path(), .startBefore = 1}, .renames = {{"b", "c"}}});
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_TRUE(second.journalProblem.empty()) << second.journalProblem;
    EXPECT_EQ(files.names(),
              (std::vector<std::string>{hostile, earlier, runs.newestNotTakenBack()->journal}));
    const std::vector<RunSummary> history = runs.history();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1].journal, earlier);
}

INSTANTIATE_TEST_SUITE_P(
    StateFiles, HostileJournalTest,
    ::testing::Values(HostileJournal{"FIFO",
                                     [](const TempDirectory& journals, const std::string& name) {
                                         journals.makeFifo(name);
                                     },
                                     "ce n'est pas un fichier ordinaire"},
                      // A gibibyte that takes no disk: refused at its first line, never read whole.
                      HostileJournal{"sparse gibibyte",
                                     [](const TempDirectory& journals, const std::string& name) {
                                         journals.write(name);
                                         journals.resize(name, 1LL << 30);
                                     },
                                     "ligne 1\u00a0: ce n'est pas un journal de Tobrelk"},
                      HostileJournal{"directory",
                                     [](const TempDirectory& journals, const std::string& name) {
                                         journals.makeDirectory(name);
                                         journals.write(name + "/inside");
                                     },
                                     "ce n'est pas un fichier ordinaire"},
                      // Even to a journal that reads well: the link could lead anywhere.
                      HostileJournal{
                          "symbolic link",
                          [](const TempDirectory& journals, const std::string& name) {
                              journals.write(".elsewhere",
                                             formatJournal({.finished = true,
                                                            .run = {.directory = "/d",
                                                                    .identity = {1, 2},
                                                                    .startBefore = 1,
                                                                    .startAfter = 1},
                                                            .steps = {{"b", "a", 3}}}));
                              ASSERT_EQ(symlink(".elsewhere", journals.pathOf(name).c_str()), 0);
                          },
                          "ce n'est pas un fichier ordinaire"}),
    testing::NamedByPrintTo());

}  // namespace
}  // namespace tobrelk::history
