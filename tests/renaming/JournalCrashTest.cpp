// Every batch of renames (a run, its undo, the recovery of an interrupted one) killed at each of
// its renames, on a local file system, on a FUSE mount without the no-replace flag and on FAT
// through FUSE, which numbers no files, then brought back to a whole state both ways.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FaultyFileSystem.h"
#include "FuseMount.h"
#include "TempDirectory.h"
#include "renaming/JournaledRun.h"

namespace tobrelk::renaming {
namespace {

using testing::FaultyFileSystem;
using testing::FuseMount;
using testing::TempDirectory;

struct Batch {
    const char* title;
    std::vector<std::string> files;
    std::vector<Rename> renames;
};

const std::vector<Batch> kBatches = {
    {"plain numbering",
     {"a.jpg", "b.jpg", "c.jpg"},
     {{"a.jpg", "1.jpg"}, {"b.jpg", "2.jpg"}, {"c.jpg", "3.jpg"}}},
    {"renumbered set",
     {"1.jpg", "2.jpg", "3.jpg"},
     {{"1.jpg", "2.jpg"}, {"2.jpg", "3.jpg"}, {"3.jpg", "4.jpg"}}},
    {"swap", {"a", "b", "c"}, {{"a", "b"}, {"b", "a"}, {"c", "d"}}},
    {"three-file circle", {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}, {"c", "a"}}},
};

enum class Medium {
    Local,
    // Without the no-replace flag: each rename first reserves its new name with an empty file.
    Bindfs,
    // The same, and every file listed with inode number 4294967295: files go by name and size.
    Fusefat,
};

// What a file of a batch holds: its name, and a size of its own, as photos have, so that a file
// system without inode numbers still tells the files apart.
std::string contentOf(const Batch& batch, const std::string& name) {
    const auto position = std::find(batch.files.begin(), batch.files.end(), name);
    return name + std::string(static_cast<std::size_t>(position - batch.files.begin()), '+');
}

// One case's directory: the test writes and reads it in `files`; the program works in it at
// `path()`, through a bindfs mount for Bindfs, and on a FAT image mounted there for Fusefat.
class CaseDirectory {
  public:
    explicit CaseDirectory(Medium medium) : medium_(medium), path_(files.path()) {
        if (medium == Medium::Fusefat) {
            mount_ = testing::mountFatImage(mountPoint_.pathOf("card.img"), files.path());
            return;
        }
        if (medium == Medium::Local) return;
        mount_ = std::make_unique<FuseMount>(
            std::vector<std::string>{"bindfs", files.path(), mountPoint_.path()},
            mountPoint_.path());
        path_ = mountPoint_.path();
    }

    bool ready() const { return mount_ ? mount_->mounted() : medium_ == Medium::Local; }
    const std::string& path() const { return path_; }

    TempDirectory files;

  private:
    Medium medium_;
    // Bindfs's mount point, or Fusefat's image.
    TempDirectory mountPoint_;
    std::unique_ptr<FuseMount> mount_;
    std::string path_;
};

// What a child process does before it is killed.
using Act = std::function<void(JournaledRuns& runs)>;

// Whether `act`, run in a child process in `path`, was killed with SIGKILL at its rename
// `killAt` (from 1): before it on a local file system, between its placeholder and the rename
// itself on bindfs. False when it ended first. `beforeRename` runs before each rename, as
// another program would.
bool killedAt(const std::string& path, const std::string& journals, Medium medium, int killAt,
              const Act& act, const std::function<void(int call)>& beforeRename = {}) {
    const pid_t child = fork();
    if (child < 0) ADD_FAILURE() << "fork failed";
    if (child == 0) {
        if (chdir(path.c_str()) != 0) _exit(2);
        const auto killAtCall = [killAt](int call, const auto&, const auto&) {
            if (call == killAt) kill(getpid(), SIGKILL);
            return 0;
        };
        FaultyFileSystem fileSystem;
        fileSystem.beforeRename = [&](int call, const auto& from, const auto& to) {
            if (beforeRename) beforeRename(call);
            return medium == Medium::Local ? killAtCall(call, from, to) : 0;
        };
        if (medium != Medium::Local) fileSystem.beforeReplacingRename = killAtCall;
        JournaledRuns runs(fileSystem, platform::JournalFiles(journals));
        act(runs);
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;
    return killed;
}

void perform(JournaledRuns& runs, const std::string& path, const Batch& batch) {
    runs.perform({.directory = path, .kind = RunKind::Text, .renames = batch.renames});
}

// Each file's content under the name it has at that end of the batch.
std::map<std::string, std::string> filesAtEnd(const Batch& batch, Direction direction) {
    std::map<std::string, std::string> files;
    for (const auto& name : batch.files) files[name] = contentOf(batch, name);
    if (direction == Direction::Back) return files;
    std::map<std::string, std::string> moved = files;
    for (const Rename& rename : batch.renames) moved.erase(rename.from);
    for (const Rename& rename : batch.renames) moved[rename.to] = contentOf(batch, rename.from);
    return moved;
}

// Every file of the batch under exactly its old or its new name, with its content, and nothing
// else in the directory: no temporary name, no placeholder.
void expectWhole(const TempDirectory& directory, const Batch& batch) {
    const auto atStart = filesAtEnd(batch, Direction::Back);
    const auto atEnd = filesAtEnd(batch, Direction::Forward);
    const auto found = directory.contents();
    std::set<std::string> contents;
    for (const auto& [name, content] : found) {
        const auto start = atStart.find(name);
        const auto end = atEnd.find(name);
        EXPECT_TRUE((start != atStart.end() && start->second == content) ||
                    (end != atEnd.end() && end->second == content))
            << name << " holds \"" << content << '"';
        contents.insert(content);
    }
    EXPECT_EQ(contents.size(), batch.files.size());
    EXPECT_EQ(found.size(), batch.files.size());
}

using Prepare = std::function<void(const std::string& path, const std::string& journals,
                                   Medium medium, const Batch& batch)>;

// A batch to kill, what comes before it, and where each way of recovering from its journal
// brings the files.
struct Phase {
    const char* title;
    // Done whole before the batch killed.
    Prepare before;
    std::function<void(JournaledRuns&, const std::string& path, const Batch&)> killed;
    // For "Terminer" and "Revenir en arrière".
    Direction finishedAt;
    Direction wentBackAt;
    // Whether the batch carries a kept run again: the history then says where its files are.
    bool keptRun = false;
};

void performWhole(const std::string& path, const std::string& journals, Medium,
                  const Batch& batch) {
    platform::PosixFileSystem fileSystem;
    fileSystem.changeDirectory(path);
    JournaledRuns runs(fileSystem, platform::JournalFiles(journals));
    perform(runs, path, batch);
    ASSERT_EQ(chdir("/"), 0);
}

// The run killed at its second rename, so that there is something to recover.
void performKilled(const std::string& path, const std::string& journals, Medium medium,
                   const Batch& batch) {
    ASSERT_TRUE(killedAt(path, journals, medium, 2,
                         [&](JournaledRuns& runs) { perform(runs, path, batch); }));
}

void finishForward(JournaledRuns& runs, const std::string&, const Batch&) {
    runs.finish(runs.takeUp().unfinished.front(), Direction::Forward);
}

void finishBack(JournaledRuns& runs, const std::string&, const Batch&) {
    runs.finish(runs.takeUp().unfinished.front(), Direction::Back);
}

const std::vector<Phase> kPhases = {
    {"run", {}, perform, Direction::Forward, Direction::Back},
    {"undo", performWhole,
     [](JournaledRuns& runs, const std::string&, const Batch&) {
         runs.takeUp();
         runs.undoNewest();
     },
     Direction::Back, Direction::Forward, true},
    // The run's own journal is asked about again.
    {"recovery finishing", performKilled, finishForward, Direction::Forward, Direction::Back},
    {"recovery going back", performKilled, finishBack, Direction::Forward, Direction::Back},
};

const char* const kMediumNames[] = {"Local", "Bindfs", "Fusefat"};

class JournalCrashTest : public ::testing::TestWithParam<std::tuple<Medium, Direction>> {};

TEST_P(JournalCrashTest, EveryKillPointEndsWhole) {
    const auto [medium, direction] = GetParam();
    if (medium == Medium::Bindfs) {
        if (const auto reason = FuseMount::unavailable({"bindfs", "fusermount"}); !reason.empty())
            GTEST_SKIP() << reason;
    }
    if (medium == Medium::Fusefat) {
        if (const auto reason = testing::fatUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
    }
    for (const Phase& phase : kPhases) {
        for (const Batch& batch : kBatches) {
            for (int killAt = 1;; ++killAt) {
                SCOPED_TRACE(std::string(phase.title) + ", " + batch.title + ", killed at rename " +
                             std::to_string(killAt));
                const CaseDirectory directory(medium);
                ASSERT_TRUE(directory.ready());
                const TempDirectory state;
                for (const auto& name : batch.files) {
                    directory.files.write(name, contentOf(batch, name));
                }
                if (phase.before) phase.before(directory.path(), state.path(), medium, batch);
                const bool killed = killedAt(
                    directory.path(), state.path(), medium, killAt,
                    [&](JournaledRuns& runs) { phase.killed(runs, directory.path(), batch); });

                platform::PosixFileSystem fileSystem;
                JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
                const StoredJournals stored = runs.takeUp();
                EXPECT_TRUE(stored.problems.empty());
                if (!killed) {
                    EXPECT_TRUE(stored.unfinished.empty());
                    expectWhole(directory.files, batch);
                    break;
                }
                // Whatever the batch, the next start asks about it.
                ASSERT_EQ(stored.unfinished.size(), 1U);
                const RunProgress progress = runs.progress(stored.unfinished.front());
                EXPECT_GT(progress.done + progress.notDone, 0U);
                // What the question and the report then say.
                EXPECT_EQ(progress.identityUnchecked, medium == Medium::Fusefat);
                const ReturnResult result = runs.finish(stored.unfinished.front(), direction);
                EXPECT_EQ(result.identityUnchecked, medium == Medium::Fusefat);
                for (const Outcome& outcome : result.outcomes) {
                    EXPECT_EQ(outcome.status, Status::Done) << outcome.error.number();
                }
                expectWhole(directory.files, batch);
                const auto end =
                    direction == Direction::Forward ? phase.finishedAt : phase.wentBackAt;
                EXPECT_EQ(directory.files.contents(), filesAtEnd(batch, end));
                EXPECT_TRUE(runs.takeUp().unfinished.empty());
                if (phase.keptRun) {
                    // Taken back, the run is the one to redo, and Ctrl+Z goes on before it.
                    const bool back = end == Direction::Back;
                    EXPECT_EQ(runs.history().front().state,
                              back ? RunState::TakenBack : RunState::Done);
                    EXPECT_EQ(runs.newestTakenBack().has_value(), back);
                    EXPECT_EQ(runs.newestNotTakenBack() == nullptr, back);
                }
                // Out of the directory before it goes: finishing entered it.
                ASSERT_EQ(chdir("/"), 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryMedium, JournalCrashTest,
    ::testing::Combine(::testing::Values(Medium::Local, Medium::Bindfs, Medium::Fusefat),
                       ::testing::Values(Direction::Forward, Direction::Back)),
    [](const auto& info) {
        return std::string(kMediumNames[static_cast<int>(std::get<0>(info.param))]) +
               (std::get<1>(info.param) == Direction::Forward ? "Finish" : "GoBack");
    });

// A directory holds one entry's new name when the run is planned, and is gone before the first
// rename: the run renames that entry no more than its journal says, killed or not, and going
// back restores every file.
TEST(JournalRecordTest, TheRunMakesOnlyTheStepsOfItsJournal) {
    const Batch batch{"blocked", {"a", "b", "c"}, {{"a", "x"}, {"b", "y"}, {"c", "z"}}};
    for (const int killAt : {2, 3}) {
        SCOPED_TRACE("killed at rename " + std::to_string(killAt));
        TempDirectory directory;
        TempDirectory state;
        for (const auto& name : batch.files) directory.write(name, contentOf(batch, name));
        directory.makeDirectory("x");
        const bool killed = killedAt(
            directory.path(), state.path(), Medium::Local, killAt,
            [&](JournaledRuns& runs) { perform(runs, directory.path(), batch); },
            // Once the journal is written, before the first rename.
            [&directory](int call) {
                if (call == 1) directory.removeAll("x");
            });
        platform::PosixFileSystem fileSystem;
        JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
        StoredJournals stored = runs.takeUp();
        if (killed) {
            ASSERT_EQ(stored.unfinished.size(), 1U);
            runs.finish(stored.unfinished.front(), Direction::Back);
        } else {
            EXPECT_EQ(directory.contents(),
                      (std::map<std::string, std::string>{{"a", "a"}, {"y", "b+"}, {"z", "c++"}}));
            ASSERT_NE(runs.newestNotTakenBack(), nullptr);
            runs.undoNewest();
        }
        EXPECT_EQ(directory.contents(), filesAtEnd(batch, Direction::Back));
        ASSERT_EQ(chdir("/"), 0);
    }
}

// A run whose moves go to the kernel together through io_uring, killed while its batches are
// under way: the kernel may have made any of the renames it was handed, not only the first
// ones. Its recovery brings every file to one end all the same.
TEST(JournalRecordTest, ARunKilledWithItsRenamesInTheKernelEndsWhole) {
    Batch batch{"handed over together", {}, {}};
    for (int i = 0; i < 3000; ++i) {
        batch.files.push_back("f" + std::to_string(i));
        batch.renames.push_back({batch.files.back(), "n" + std::to_string(i)});
    }
    for (const Direction direction : {Direction::Forward, Direction::Back}) {
        SCOPED_TRACE(direction == Direction::Forward ? "finished" : "gone back");
        TempDirectory directory;
        TempDirectory state;
        for (const auto& name : batch.files) directory.write(name, contentOf(batch, name));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (chdir(directory.path().c_str()) != 0) _exit(2);
            platform::PosixFileSystem fileSystem;
            JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
            perform(runs, directory.path(), batch);
            _exit(0);
        }
        // Killed once the first renames are made, while the rest are on their way.
        for (int wait = 0; wait < 300'000 && !directory.exists("n0") && !directory.exists("n1");
             ++wait) {
            usleep(100);
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        platform::PosixFileSystem fileSystem;
        JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
        const StoredJournals stored = runs.takeUp();
        if (WIFSIGNALED(status)) {
            ASSERT_EQ(stored.unfinished.size(), 1U);
            for (const Outcome& outcome :
                 runs.finish(stored.unfinished.front(), direction).outcomes) {
                EXPECT_EQ(outcome.status, Status::Done) << outcome.error.number();
            }
            EXPECT_EQ(directory.contents(), filesAtEnd(batch, direction));
        } else {
            expectWhole(directory, batch);
        }
        ASSERT_EQ(chdir("/"), 0);
    }
}

}  // namespace
}  // namespace tobrelk::renaming
