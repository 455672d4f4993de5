// Every batch of renames (a run, its undo, its redo, the recovery of an interrupted one) killed at
// each of its renames, on a local file system, on a FUSE mount without the no-replace flag and on
// FAT through FUSE, which numbers no files, then brought back to a whole state both ways, with or
// without a user's empty file made meanwhile under a name the recovery goes to.
#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FaultyFileSystem.h"
#include "FuseMount.h"
#include "TempDirectory.h"
#include "history/JournaledRun.h"

namespace tobrelk::history {
namespace {

using testing::FaultyFileSystem;
using testing::FuseMount;
using testing::TempDirectory;

struct Batch {
    const char* title;
    std::vector<std::string> files;
    std::vector<renaming::Rename> renames;
    // Whether every file has the same size, so that without inode numbers only the steps of
    // the journal tell them apart.
    bool sameSize = false;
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
    {"same-size circle",
     {"1.jpg", "2.jpg", "3.jpg", "4.jpg"},
     {{"1.jpg", "2.jpg"}, {"2.jpg", "3.jpg"}, {"3.jpg", "4.jpg"}, {"4.jpg", "1.jpg"}},
     true},
};

enum class Medium {
    Local,
    // Without the no-replace flag: each rename first reserves its new name with an empty file.
    Bindfs,
    // The same, and every file listed with inode number 4294967295: files go by name and size.
    Fusefat,
};

// What a file of a batch holds: its name, and unless the batch says otherwise a size of its own,
// as photos have, so that a file system without inode numbers still tells the files apart.
std::string contentOf(const Batch& batch, const std::string& name) {
    if (batch.sameSize) return name;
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
    runs.perform({.header = {.directory = path}, .renames = batch.renames});
}

// The run of `batch` in `path` killed at its rename `killAt`, as `runs` then takes it up.
UnfinishedJournal killedRun(JournaledRuns& runs, const std::string& path,
                            const std::string& journals, Medium medium, const Batch& batch,
                            int killAt) {
    EXPECT_TRUE(killedAt(path, journals, medium, killAt,
                         [&](JournaledRuns& killed) { perform(killed, path, batch); }));
    StoredJournals stored = runs.takeUp();
    EXPECT_EQ(stored.unfinished.size(), 1U);
    if (stored.unfinished.empty()) return {};
    return std::move(stored.unfinished.front());
}

// Each file's content under the name it has at that end of the batch.
std::map<std::string, std::string> filesAtEnd(const Batch& batch, Direction direction) {
    std::map<std::string, std::string> files;
    for (const auto& name : batch.files) files[name] = contentOf(batch, name);
    if (direction == Direction::Back) return files;
    std::map<std::string, std::string> moved = files;
    for (const renaming::Rename& rename : batch.renames) moved.erase(rename.from);
    for (const renaming::Rename& rename : batch.renames)
        moved[rename.to] = contentOf(batch, rename.from);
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

// After a recovery towards `end` that met the user's empty file `planted`: that file as it was,
// each file of the batch whole and once, those the recovery reports done at their name at that
// end, the others where the report says, which is a temporary name only where another file
// holds each of their two names.
void expectAroundUsersFile(const TempDirectory& directory, const Batch& batch, Direction end,
                           const std::string& planted, const ReturnResult& result) {
    auto found = directory.contents();
    EXPECT_EQ(found[planted], "") << "the user's file under " << planted;
    found.erase(planted);
    const auto atEnd = filesAtEnd(batch, end);
    const auto atOtherEnd =
        filesAtEnd(batch, end == Direction::Forward ? Direction::Back : Direction::Forward);
    std::map<std::string, std::string> reported;
    std::size_t failed = 0;
    for (std::size_t i = 0; i < result.outcomes.size(); ++i) {
        const renaming::Rename& rename = result.renames[i];
        if (result.outcomes[i].status == renaming::Status::Done) {
            reported[rename.to] = atEnd.at(rename.to);
            continue;
        }
        ++failed;
        EXPECT_EQ(result.outcomes[i].status, renaming::Status::Failed) << rename.from;
        EXPECT_EQ(result.outcomes[i].error.number(), EEXIST) << rename.from;
        reported[rename.from] = atEnd.at(rename.to);
        if (rename.from.starts_with(renaming::kTemporaryNamePrefix)) {
            const auto other =
                std::find_if(atOtherEnd.begin(), atOtherEnd.end(),
                             [&](const auto& file) { return file.second == atEnd.at(rename.to); });
            EXPECT_TRUE(other->first == planted || found.contains(other->first))
                << "hidden though " << other->first << " is free";
        }
    }
    EXPECT_GT(failed, 0U);
    EXPECT_EQ(found, reported);
}

// The run, then its undo, both whole.
void performAndUndoWhole(const std::string& path, const std::string& journals, Medium medium,
                         const Batch& batch) {
    performWhole(path, journals, medium, batch);
    platform::PosixFileSystem fileSystem;
    fileSystem.changeDirectory(path);
    JournaledRuns runs(fileSystem, platform::JournalFiles(journals));
    runs.takeUp();
    runs.undoNewest();
    ASSERT_EQ(chdir("/"), 0);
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
    {"redo", performAndUndoWhole,
     [](JournaledRuns& runs, const std::string&, const Batch&) {
         runs.takeUp();
         runs.redoNewest();
     },
     Direction::Forward, Direction::Back, true},
    // The run's own journal is asked about again.
    {"recovery finishing", performKilled, finishForward, Direction::Forward, Direction::Back},
    {"recovery going back", performKilled, finishBack, Direction::Forward, Direction::Back},
};

const char* const kMediumNames[] = {"Local", "Bindfs", "Fusefat"};

class JournalCrashTest : public ::testing::TestWithParam<std::tuple<Medium, Direction, bool>> {};

TEST_P(JournalCrashTest, EveryKillPointEndsWhole) {
    const auto [medium, direction, planting] = GetParam();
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
                EXPECT_TRUE(stored.problems.empty())
                    << (stored.problems.empty() ? "" : stored.problems[0]);
                if (!killed) {
                    EXPECT_TRUE(stored.unfinished.empty());
                    expectWhole(directory.files, batch);
                    break;
                }
                // Whatever the batch, the next start asks about it.
                ASSERT_EQ(stored.unfinished.size(), 1U);
                const RunProgress progress = runs.progress(stored.unfinished.front());
                // Every file found where the steps put it, and counted exactly: those under the
                // name the killed batch was to give them.
                EXPECT_EQ(progress.done + progress.notDone, batch.files.size());
                const auto atStart = filesAtEnd(batch, phase.wentBackAt);
                const auto now = directory.files.contents();
                std::size_t done = 0;
                for (const auto& [name, content] : filesAtEnd(batch, phase.finishedAt)) {
                    const bool moves = !atStart.contains(name) || atStart.at(name) != content;
                    if (moves && now.contains(name) && now.at(name) == content) ++done;
                }
                EXPECT_EQ(progress.done, done);
                // What the question and the report then say.
                EXPECT_EQ(progress.identityUnchecked, medium == Medium::Fusefat);
                const auto end =
                    direction == Direction::Forward ? phase.finishedAt : phase.wentBackAt;
                // A user's file made meanwhile under a name the recovery goes to: neither
                // removed nor renamed onto, the file that was to take that name is reported.
                std::string planted;
                for (const auto& [name, content] : filesAtEnd(batch, end)) {
                    if (!planting || directory.files.exists(name)) continue;
                    planted = name;
                    directory.files.write(planted);
                    break;
                }
                const ReturnResult result = runs.finish(stored.unfinished.front(), direction);
                EXPECT_EQ(result.identityUnchecked, medium == Medium::Fusefat);
                if (planted.empty()) {
                    for (const renaming::Outcome& outcome : result.outcomes) {
                        EXPECT_EQ(outcome.status, renaming::Status::Done) << outcome.error.number();
                    }
                    expectWhole(directory.files, batch);
                    EXPECT_EQ(directory.files.contents(), filesAtEnd(batch, end));
                } else {
                    expectAroundUsersFile(directory.files, batch, end, planted, result);
                }
                EXPECT_TRUE(runs.takeUp().unfinished.empty());
                if (phase.keptRun && planted.empty()) {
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
                       ::testing::Values(Direction::Forward, Direction::Back), ::testing::Bool()),
    [](const auto& info) {
        return std::string(kMediumNames[static_cast<int>(std::get<0>(info.param))]) +
               (std::get<1>(info.param) == Direction::Forward ? "Finish" : "GoBack") +
               (std::get<2>(info.param) ? "WithAUsersFile" : "");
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
            for (const renaming::Outcome& outcome :
                 runs.finish(stored.unfinished.front(), direction).outcomes) {
                EXPECT_EQ(outcome.status, renaming::Status::Done) << outcome.error.number();
            }
            EXPECT_EQ(directory.contents(), filesAtEnd(batch, direction));
        } else {
            expectWhole(directory, batch);
        }
        ASSERT_EQ(chdir("/"), 0);
    }
}

// On FAT, a circle of 40 files of one size killed after 9 renames: the question counts what
// the 9 renames did, and either answer gives each file its own name back, none exchanged.
TEST(SameSizeOnFat, ACircleKilledOnItsWayComesBackWhole) {
    if (const auto reason = testing::fatUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
    constexpr int kFiles = 40;
    Batch batch{"circle", {}, {}, true};
    const auto nameOf = [](int i) {
        const std::string number = std::to_string(i % kFiles + 1);
        return std::string(3 - number.size(), '0') + number + ".jpg";
    };
    for (int i = 0; i < kFiles; ++i) batch.files.push_back(nameOf(i));
    for (int i = 0; i < kFiles; ++i) batch.renames.push_back({nameOf(i), nameOf(i + 1)});
    for (const Direction direction : {Direction::Forward, Direction::Back}) {
        SCOPED_TRACE(direction == Direction::Forward ? "Terminer" : "Revenir en arrière");
        const CaseDirectory directory(Medium::Fusefat);
        ASSERT_TRUE(directory.ready());
        const TempDirectory state;
        for (const auto& name : batch.files) directory.files.write(name, contentOf(batch, name));
        platform::PosixFileSystem fileSystem;
        JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
        const UnfinishedJournal killed =
            killedRun(runs, directory.path(), state.path(), Medium::Fusefat, batch, 10);
        // One file stepped aside, then eight took their new names.
        const RunProgress progress = runs.progress(killed);
        EXPECT_EQ(progress.done, 8U);
        EXPECT_EQ(progress.notDone, kFiles - 8U);
        EXPECT_EQ(progress.neither + progress.indistinguishable, 0U);
        for (const renaming::Outcome& outcome : runs.finish(killed, direction).outcomes)
            EXPECT_EQ(outcome.status, renaming::Status::Done);
        EXPECT_EQ(directory.files.contents(), filesAtEnd(batch, direction));
        ASSERT_EQ(chdir("/"), 0);
    }
}

// A file outside the list holds the first new name when the run is planned: the journal keeps
// that refusal, and the recovery of the killed run reports it as the run would have, either way.
TEST(JournalRecordTest, ARefusalOfThePlanIsReportedByTheRecovery) {
    const Batch batch{"blocked", {"a", "b", "c"}, {{"a", "0"}, {"b", "1"}, {"c", "2"}}};
    for (const Direction direction : {Direction::Forward, Direction::Back}) {
        SCOPED_TRACE(direction == Direction::Forward ? "Terminer" : "Revenir en arrière");
        TempDirectory directory;
        TempDirectory state;
        for (const auto& name : batch.files) directory.write(name, contentOf(batch, name));
        directory.write("0");
        platform::PosixFileSystem fileSystem;
        JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
        const UnfinishedJournal killed =
            killedRun(runs, directory.path(), state.path(), Medium::Local, batch, 2);
        const RunProgress progress = runs.progress(killed);
        EXPECT_EQ(progress.done + progress.notDone, 2U);
        const ReturnResult result = runs.finish(killed, direction);
        ASSERT_EQ(result.outcomes.size(), 3U);
        EXPECT_EQ(result.renames.back(), (renaming::Rename{"a", "0"}));
        EXPECT_EQ(result.outcomes.back().status, renaming::Status::Failed);
        EXPECT_EQ(result.outcomes.back().error.number(), EEXIST);
        EXPECT_EQ(directory.read("0"), "");
        EXPECT_EQ(directory.read("a"), "a");
        ASSERT_EQ(chdir("/"), 0);
    }
}

// Two programs started on one state directory after a kill take up the killed run at once,
// each answering its question its own way: the run belongs to the first from its question to
// the end of its recovery, the second asks nothing and says so, and at the next start the run
// is closed and every file as the first chose, taken back whole by Ctrl+Z after "Terminer".
class TwoPrograms : public ::testing::TestWithParam<std::pair<Direction, Direction>> {};

TEST_P(TwoPrograms, OneOfThemTakesUpTheKilledRun) {
    constexpr int kFiles = 60;
    Batch batch{"numbering", {}, {}};
    for (int i = 0; i < kFiles; ++i) {
        batch.files.push_back("f" + std::to_string(i) + ".jpg");
        batch.renames.push_back({batch.files.back(), std::to_string(i + 1) + ".jpg"});
    }
    TempDirectory directory;
    TempDirectory state;
    for (const auto& name : batch.files) directory.write(name, contentOf(batch, name));
    ASSERT_TRUE(killedAt(directory.path(), state.path(), Medium::Local, kFiles / 2,
                         [&](JournaledRuns& runs) { perform(runs, directory.path(), batch); }));

    // Each program reports, once it has taken up the journals, what it holds; it goes on once
    // both have.
    int reported[2];
    int goOn[2];
    ASSERT_EQ(pipe(reported), 0);
    ASSERT_EQ(pipe(goOn), 0);
    pid_t programs[2];
    for (int program = 0; program < 2; ++program) {
        const Direction answer = program == 0 ? GetParam().first : GetParam().second;
        programs[program] = fork();
        ASSERT_GE(programs[program], 0);
        if (programs[program] != 0) continue;
        platform::PosixFileSystem fileSystem;
        JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
        const StoredJournals stored = runs.takeUp();
        const char held = stored.unfinished.size() == 1 && stored.elsewhere.empty()   ? 'u'
                          : stored.unfinished.empty() && stored.elsewhere.size() == 1 ? 'e'
                                                                                      : '?';
        char go = 0;
        if (write(reported[1], &held, 1) != 1 || read(goOn[0], &go, 1) != 1) _exit(3);
        if (held == 'u') {
            for (const renaming::Outcome& outcome :
                 runs.finish(stored.unfinished.front(), answer).outcomes) {
                if (outcome.status != renaming::Status::Done) _exit(4);
            }
        }
        _exit(held == 'u' ? 10 + program : held == 'e' ? 0 : 5);
    }
    std::string held;
    for (char byte = 0; held.size() < 2 && read(reported[0], &byte, 1) == 1;) held += byte;
    EXPECT_TRUE(held == "ue" || held == "eu") << held;
    ASSERT_EQ(write(goOn[1], "gg", 2), 2);
    int winner = -1;
    for (const pid_t program : programs) {
        int status = 0;
        ASSERT_EQ(waitpid(program, &status, 0), program);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        if (WEXITSTATUS(status) >= 10) winner = WEXITSTATUS(status) - 10;
        EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) >= 10) << WEXITSTATUS(status);
    }
    for (const int end : {reported[0], reported[1], goOn[0], goOn[1]}) close(end);
    ASSERT_GE(winner, 0);
    const Direction chosen = winner == 0 ? GetParam().first : GetParam().second;
    EXPECT_EQ(directory.contents(), filesAtEnd(batch, chosen));

    platform::PosixFileSystem fileSystem;
    JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
    const StoredJournals stored = runs.takeUp();
    EXPECT_TRUE(stored.unfinished.empty());
    EXPECT_TRUE(stored.problems.empty());
    EXPECT_EQ(state.contents().size(), chosen == Direction::Forward ? 2U : 1U)
        << "the finished journal and the store's count, nothing half written";
    if (chosen == Direction::Forward) {
        ASSERT_NE(runs.newestNotTakenBack(), nullptr);
        for (const renaming::Outcome& outcome : runs.undoNewest().outcomes) {
            EXPECT_EQ(outcome.status, renaming::Status::Done);
        }
        EXPECT_EQ(directory.contents(), filesAtEnd(batch, Direction::Back));
    } else {
        EXPECT_EQ(runs.newestNotTakenBack(), nullptr);
    }
    ASSERT_EQ(chdir("/"), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, TwoPrograms,
                         ::testing::Values(std::pair{Direction::Forward, Direction::Forward},
                                           std::pair{Direction::Forward, Direction::Back},
                                           std::pair{Direction::Back, Direction::Back}),
                         [](const auto& info) {
                             const auto word = [](Direction direction) {
                                 return direction == Direction::Forward ? "Finish" : "GoBack";
                             };
                             return std::string(word(info.param.first)) + "And" +
                                    word(info.param.second);
                         });

// Two programs take back the same run at once: the second, finding the run held, renames
// nothing and says so, and the first takes back every file.
TEST(TwoProgramsUndoing, TheSecondLeavesTheRunToTheFirst) {
    TempDirectory directory;
    TempDirectory state;
    const Batch batch = kBatches.front();
    for (const auto& name : batch.files) directory.write(name, contentOf(batch, name));
    performWhole(directory.path(), state.path(), Medium::Local, batch);
    int paused[2];
    int goOn[2];
    ASSERT_EQ(pipe(paused), 0);
    ASSERT_EQ(pipe(goOn), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        if (chdir(directory.path().c_str()) != 0) _exit(2);
        FaultyFileSystem fileSystem;
        // Held at its first rename until the second program has tried.
        fileSystem.beforeRename = [&](int call, const auto&, const auto&) {
            char go = 0;
            if (call == 1 && (write(paused[1], "p", 1) != 1 || read(goOn[0], &go, 1) != 1))
                _exit(3);
            return 0;
        };
        JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
        runs.takeUp();
        for (const renaming::Outcome& outcome : runs.undoNewest().outcomes) {
            if (outcome.status != renaming::Status::Done) _exit(4);
        }
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(paused[0], &byte, 1), 1);
    {
        platform::PosixFileSystem fileSystem;
        fileSystem.changeDirectory(directory.path());
        JournaledRuns runs(fileSystem, platform::JournalFiles(state.path()));
        EXPECT_TRUE(runs.takeUp().unfinished.empty()) << "the first's undo is no killed run";
        ASSERT_NE(runs.newestNotTakenBack(), nullptr);
        EXPECT_THROW(runs.undoNewest(), JournalError);
    }
    ASSERT_EQ(write(goOn[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (const int end : {paused[0], paused[1], goOn[0], goOn[1]}) close(end);
    EXPECT_EQ(directory.contents(), filesAtEnd(batch, Direction::Back));
    ASSERT_EQ(chdir("/"), 0);
}

}  // namespace
}  // namespace tobrelk::history
