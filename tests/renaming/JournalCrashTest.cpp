// A run killed at every step of its batch, then brought back to a whole state both ways.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FaultyFileSystem.h"
#include "TempDirectory.h"
#include "renaming/JournaledRun.h"

namespace tobrelk::renaming {
namespace {

using testing::FaultyFileSystem;
using testing::TempDirectory;

struct Batch {
    const char* title;
    std::vector<std::string> files;
    std::vector<Rename> renames;
    // How many renames the batch makes, temporary names included.
    int steps;
};

const std::vector<Batch> kBatches = {
    {"plain numbering",
     {"a.jpg", "b.jpg", "c.jpg"},
     {{"a.jpg", "1.jpg"}, {"b.jpg", "2.jpg"}, {"c.jpg", "3.jpg"}},
     3},
    {"renumbered set",
     {"1.jpg", "2.jpg", "3.jpg"},
     {{"1.jpg", "2.jpg"}, {"2.jpg", "3.jpg"}, {"3.jpg", "4.jpg"}},
     3},
    {"swap", {"a", "b", "c"}, {{"a", "b"}, {"b", "a"}, {"c", "d"}}, 4},
    {"three-file circle", {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}, {"c", "a"}}, 4},
};

// Runs the batch in a child process killed with SIGKILL before its rename `killAt` (from 1;
// a count beyond the batch lets it end).
void runAndKill(const TempDirectory& directory, const std::string& journals, const Batch& batch,
                int killAt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (chdir(directory.path().c_str()) != 0) _exit(2);
        FaultyFileSystem fileSystem;
        fileSystem.beforeRename = [killAt](int call, const auto&, const auto&) {
            if (call == killAt) kill(getpid(), SIGKILL);
            return 0;
        };
        JournaledRuns runs(fileSystem, platform::JournalFiles(journals));
        runs.perform({directory.path(), RunKind::Text, batch.renames, 0, std::nullopt});
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ASSERT_TRUE(killAt <= batch.steps ? killed : ended) << "status " << status;
}

// Each file's content under the name it has at that end of the batch.
std::map<std::string, std::string> filesAtEnd(const Batch& batch, Direction direction) {
    std::map<std::string, std::string> files;
    for (const auto& name : batch.files) files[name] = name;
    if (direction == Direction::Back) return files;
    std::map<std::string, std::string> moved = files;
    for (const Rename& rename : batch.renames) moved.erase(rename.from);
    for (const Rename& rename : batch.renames) moved[rename.to] = rename.from;
    return moved;
}

class JournalCrashTest : public ::testing::TestWithParam<Direction> {};

TEST_P(JournalCrashTest, EveryKillPointEndsWhole) {
    const Direction direction = GetParam();
    for (const Batch& batch : kBatches) {
        for (int killAt = 1; killAt <= batch.steps + 1; ++killAt) {
            SCOPED_TRACE(std::string(batch.title) + ", killed before rename " +
                         std::to_string(killAt));
            TempDirectory directory;
            TempDirectory state;
            for (const auto& name : batch.files) directory.write(name, name);
            runAndKill(directory, state.path(), batch, killAt);

            platform::PosixFileSystem fileSystem;
            JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
            const StoredJournals stored = runs.stored();
            EXPECT_TRUE(stored.problems.empty());
            if (killAt > batch.steps) {
                EXPECT_TRUE(stored.unfinished.empty());
                EXPECT_TRUE(stored.lastRun.has_value());
                EXPECT_EQ(directory.contents(), filesAtEnd(batch, Direction::Forward));
                continue;
            }
            ASSERT_EQ(stored.unfinished.size(), 1U);
            const RunProgress progress = runs.progress(stored.unfinished.front());
            EXPECT_EQ(progress.done + progress.notDone, batch.renames.size());
            const ReturnResult result = runs.finish(stored.unfinished.front(), direction);
            for (const Outcome& outcome : result.outcomes) EXPECT_EQ(outcome.status, Status::Done);
            // Every file under exactly one name, with its content; no temporary name left.
            EXPECT_EQ(directory.contents(), filesAtEnd(batch, direction));
            const StoredJournals after = runs.stored();
            EXPECT_TRUE(after.unfinished.empty());
            EXPECT_EQ(after.lastRun.has_value(), direction == Direction::Forward);
            // Out of the directory before it goes: finishing entered it.
            ASSERT_EQ(chdir("/"), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, JournalCrashTest,
                         ::testing::Values(Direction::Forward, Direction::Back),
                         [](const auto& info) {
                             return info.param == Direction::Forward ? "Finish" : "GoBack";
                         });

}  // namespace
}  // namespace tobrelk::renaming
