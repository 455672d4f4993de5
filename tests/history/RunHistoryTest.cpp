// The history of runs: every run kept, taken back one after the other or by choice and carried
// out again, with real files and journals, the store made anew as at each start.
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "history/JournalText.h"
#include "history/JournaledRun.h"
#include "platform/Clock.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::history {
namespace {

using namespace std::string_literals;

using testing::TempDirectory;
using Contents = std::map<std::string, std::string>;

class RunHistoryTest : public ::testing::Test {
  protected:
    void TearDown() override { ASSERT_EQ(chdir("/"), 0); }

    // The store as a new start of the program makes it.
    JournaledRuns& restart(HistoryBounds bounds = {}) {
        runs = std::make_unique<JournaledRuns>(fileSystem,
                                               platform::JournalFiles(state.path(), clock), bounds);
        EXPECT_TRUE(runs->takeUp().problems.empty());
        return *runs;
    }

    // Carries out `run` in its directory; the name of its journal.
    std::string perform(const renaming::PlannedRun& run) {
        EXPECT_EQ(chdir(run.header.directory.c_str()), 0);
        EXPECT_GT(runs->perform(run).renamed, 0u);
        return runs->newestNotTakenBack()->journal;
    }

    std::string numberRun(const TempDirectory& directory, const std::string& name) {
        return perform({.header = {.directory = directory.path(),
                                   .action = renaming::NumberingAction{},
                                   .startBefore = 1},
                        .renames = {{name, "1"}}});
    }

    std::vector<RunState> states() const {
        std::vector<RunState> states;
        for (const RunSummary& run : runs->history()) states.push_back(run.state);
        return states;
    }

    TempDirectory state;
    platform::PosixFileSystem fileSystem;
    std::unique_ptr<JournaledRuns> runs;
    // What the clock says, when set; the machine's clock otherwise.
    std::optional<std::int64_t> clockSays;
    platform::Clock clock = [this] { return clockSays ? *clockSays : platform::systemClock()(); };
};

// Three runs in two directories, a restart: each Ctrl+Z takes back the run before the last one
// taken back, until every file has its first name; redo then carries them out again, the last
// taken back first, and a new run leaves nothing to redo.
TEST_F(RunHistoryTest, UndoWalksBackThroughEveryRunAndRedoForward) {
    TempDirectory photos;
    TempDirectory notes;
    photos.write("a.jpg", "A");
    photos.write("b.jpg", "B");
    notes.write("n.txt", "N");
    restart();
    std::vector<Contents> before{photos.contents(), notes.contents()};
    const std::string first = perform(renaming::planTextRun(
        photos.path(), {"a.jpg", "b.jpg"}, renaming::TextPlacement::Before, "x ", 1));
    const Contents photosAfterFirst = photos.contents();
    const std::string second = numberRun(notes, "n.txt");
    const Contents notesAfterSecond = notes.contents();
    const std::string third = perform(
        renaming::planTextRun(photos.path(), {"x a.jpg"}, renaming::TextPlacement::Erase, "x ", 1));
    EXPECT_EQ(photos.contents(), (Contents{{"a.jpg", "A"}, {"x b.jpg", "B"}}));

    JournaledRuns& store = restart();
    const std::vector<RunSummary> history = store.history();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].journal, third);
    EXPECT_EQ(history[0].run.action,
              renaming::RunAction(renaming::TextAction{renaming::TextPlacement::Erase, "x "}));
    EXPECT_EQ(history[0].renamed, 1u);
    EXPECT_EQ(history[1].run.action, renaming::RunAction(renaming::NumberingAction{}));
    EXPECT_EQ(history[1].run.directory, notes.path());
    EXPECT_EQ(history[1].run.startBefore, 1);
    EXPECT_EQ(history[2].journal, first);
    EXPECT_EQ(std::get<renaming::TextAction>(history[2].run.action).placement,
              renaming::TextPlacement::Before);
    EXPECT_EQ(history[2].renamed, 2u);
    EXPECT_GT(history[2].time, 0);
    EXPECT_FALSE(store.newestTakenBack());

    for (const std::string& journal : {third, second, first}) {
        ASSERT_NE(store.newestNotTakenBack(), nullptr);
        EXPECT_EQ(store.newestNotTakenBack()->journal, journal);
        for (const renaming::Outcome& outcome : store.undoNewest().outcomes) {
            EXPECT_EQ(outcome.status, renaming::Status::Done);
        }
    }
    EXPECT_EQ(photos.contents(), before[0]);
    EXPECT_EQ(notes.contents(), before[1]);
    EXPECT_EQ(store.newestNotTakenBack(), nullptr);
    EXPECT_EQ(states(), std::vector<RunState>(3, RunState::TakenBack));

    // What can be redone outlives the program too.
    restart();
    ASSERT_TRUE(runs->newestTakenBack());
    EXPECT_EQ(runs->newestTakenBack()->journal, first);
    runs->redoNewest();
    EXPECT_EQ(photos.contents(), photosAfterFirst);
    EXPECT_EQ(runs->newestNotTakenBack()->journal, first);
    EXPECT_EQ(runs->newestTakenBack()->journal, second);
    runs->redoNewest();
    EXPECT_EQ(notes.contents(), notesAfterSecond);
    EXPECT_EQ(states(), (std::vector{RunState::TakenBack, RunState::Done, RunState::Done}));
    // Done again, the run is taken back again.
    EXPECT_EQ(runs->newestNotTakenBack()->journal, second);
    runs->undoNewest();
    EXPECT_EQ(notes.contents(), before[1]);
    EXPECT_EQ(runs->newestTakenBack()->journal, second);

    numberRun(notes, "n.txt");
    EXPECT_FALSE(runs->newestTakenBack());
    EXPECT_FALSE(restart().newestTakenBack());
}

// Taken back by choice under a later run, a run leaves alone each file no longer as it left it
// and says what became of it (renamed by the later run, and its name now; gone; replaced); its
// other files get their names back.
TEST_F(RunHistoryTest, UndoingAnOlderRunLeavesAloneWhatChangedSince) {
    TempDirectory directory;
    for (const char* name : {"a", "b", "c", "d"}) directory.write(name, name);
    restart();
    const std::string older = perform(renaming::planTextRun(
        directory.path(), {"a", "b", "c", "d"}, renaming::TextPlacement::After, "+", 1));
    const std::string later =
        perform({.header = {.directory = directory.path()}, .renames = {{"a+", "z"}}});
    directory.remove("b+");
    directory.remove("c+");
    directory.write("c+", "newcomer");

    const ReturnResult result = runs->undoRun(older);
    EXPECT_EQ(directory.contents(), (Contents{{"c+", "newcomer"}, {"d", "d"}, {"z", "a"}}));
    // Each file by the name the report gives it first.
    const std::map<std::string, renaming::Outcome> expected{
        {"z", renaming::Outcome(renaming::Reason::RenamedByLaterRun)},
        {"b+", renaming::Outcome(renaming::Status::Failed, platform::SystemError(ENOENT))},
        {"c+", renaming::Outcome(renaming::Reason::AnotherFile)},
        {"d+", renaming::Outcome(renaming::Status::Done)}};
    ASSERT_EQ(result.outcomes.size(), expected.size());
    for (std::size_t i = 0; i < result.outcomes.size(); ++i) {
        const std::string& from = result.renames[i].from;
        ASSERT_TRUE(expected.contains(from)) << from;
        EXPECT_EQ(result.outcomes[i].status, expected.at(from).status) << from;
        EXPECT_EQ(result.outcomes[i].reason, expected.at(from).reason) << from;
        EXPECT_EQ(result.outcomes[i].error, expected.at(from).error) << from;
    }
    EXPECT_EQ(states(), (std::vector{RunState::Done, RunState::PartlyTakenBack}));
    // Ctrl+Z still takes back the later run, which the choice did not touch.
    EXPECT_EQ(runs->newestNotTakenBack()->journal, later);
    runs->undoNewest();
    EXPECT_EQ(directory.contents(), (Contents{{"a+", "a"}, {"c+", "newcomer"}, {"d", "d"}}));
}

// What happened since to every file of a run taken back from the history: no file comes back,
// each is said renamed since, by a later run where one gave it its name now, and the run stays
// done; Ctrl+Z then goes on with the runs before it.
// A later run putting a text before the names given.
using LaterRun = std::function<void(std::vector<platform::FileName> names, const char* text)>;

struct ChangedSince {
    const char* title;
    // Done after the run of "a" and "b" to "a+" and "b+".
    std::function<void(const TempDirectory&, const LaterRun&)> change;
    // Per file of the run, the name the report gives it and the reason.
    std::vector<std::pair<std::string, renaming::Reason>> outcomes;
};

class RunHistoryChangedSince : public RunHistoryTest,
                               public ::testing::WithParamInterface<ChangedSince> {};

TEST_P(RunHistoryChangedSince, SaysWhatBecameOfEachFileAndKeepsTheRunDone) {
    TempDirectory directory;
    directory.write("a", "A");
    directory.write("b", "B");
    restart();
    const std::string run = perform(renaming::planTextRun(directory.path(), {"a", "b"},
                                                          renaming::TextPlacement::After, "+", 1));
    GetParam().change(directory, [&](std::vector<platform::FileName> names, const char* text) {
        perform(renaming::planTextRun(directory.path(), names, renaming::TextPlacement::Before,
                                      text, 1));
    });
    const Contents before = directory.contents();

    const ReturnResult result = restart().undoRun(run);
    EXPECT_EQ(directory.contents(), before);
    ASSERT_EQ(result.outcomes.size(), GetParam().outcomes.size());
    for (std::size_t i = 0; i < result.outcomes.size(); ++i) {
        EXPECT_EQ(result.renames[i].from, GetParam().outcomes[i].first);
        EXPECT_EQ(result.outcomes[i].status, renaming::Status::Failed);
        EXPECT_EQ(result.outcomes[i].reason, GetParam().outcomes[i].second);
    }
    EXPECT_EQ(states().back(), RunState::Done);
    EXPECT_FALSE(runs->newestTakenBack());
    // The run failed throughout is passed over, at a restart too.
    const auto newest = [this] {
        return runs->newestNotTakenBack() ? runs->newestNotTakenBack()->journal : std::string();
    };
    EXPECT_NE(newest(), run);
    restart();
    EXPECT_NE(newest(), run);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RunHistoryChangedSince,
    ::testing::Values(ChangedSince{"ALaterRun",
                                   [](const TempDirectory&, const LaterRun& later) {
                                       later({"a+", "b+"}, "x");
                                   },
                                   {{"xa+", renaming::Reason::RenamedByLaterRun},
                                    {"xb+", renaming::Reason::RenamedByLaterRun}}},
                      ChangedSince{"TwoLaterRuns",
                                   [](const TempDirectory&, const LaterRun& later) {
                                       later({"a+", "b+"}, "x");
                                       later({"xa+"}, "y");
                                   },
                                   {{"yxa+", renaming::Reason::RenamedByLaterRun},
                                    {"xb+", renaming::Reason::RenamedByLaterRun}}},
                      ChangedSince{"SwappedByHand",
                                   [](const TempDirectory& directory, const LaterRun&) {
                                       directory.rename("a+", "t");
                                       directory.rename("b+", "a+");
                                       directory.rename("t", "b+");
                                   },
                                   {{"b+", renaming::Reason::RenamedSince},
                                    {"a+", renaming::Reason::RenamedSince}}},
                      ChangedSince{"RenamedByHandAfterALaterRun",
                                   [](const TempDirectory& directory, const LaterRun& later) {
                                       later({"a+", "b+"}, "x");
                                       directory.rename("xa+", "mine");
                                   },
                                   {{"mine", renaming::Reason::RenamedSince},
                                    {"xb+", renaming::Reason::RenamedByLaterRun}}}),
    [](const auto& info) { return info.param.title; });

// The clock moved between runs, both ways: the runs keep the order they were made in, the
// history shows the times the clock gave, and what Ctrl+Z and redo take follows the order alone.
struct ClockMoves {
    const char* title;
    // What the clock says at the first run, the second, the undo of the second and a third run.
    std::int64_t first, second, undo, third;
};

class RunHistoryClock : public RunHistoryTest, public ::testing::WithParamInterface<ClockMoves> {};

TEST_P(RunHistoryClock, MovesNothingButTheTimesShown) {
    TempDirectory directory;
    for (const char* name : {"a", "b", "c"}) directory.write(name, name);
    const ClockMoves& clockAt = GetParam();
    restart();
    const auto runAt = [&](std::int64_t time, const char* name) {
        clockSays = time;
        return perform(
            {.header = {.directory = directory.path()}, .renames = {{name, "x"s + name}}});
    };
    const std::string first = runAt(clockAt.first, "a");
    const std::string second = runAt(clockAt.second, "b");

    restart();
    const std::vector<RunSummary> history = runs->history();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].journal, second);
    EXPECT_EQ(history[0].time, clockAt.second / 1'000'000'000);
    EXPECT_EQ(history[1].journal, first);
    EXPECT_EQ(history[1].time, clockAt.first / 1'000'000'000);
    ASSERT_EQ(runs->newestNotTakenBack()->journal, second);
    clockSays = clockAt.undo;
    runs->undoNewest();
    EXPECT_EQ(directory.contents(), (Contents{{"b", "b"}, {"c", "c"}, {"xa", "a"}}));
    EXPECT_EQ(restart().newestTakenBack()->journal, second);
    EXPECT_EQ(runs->newestNotTakenBack()->journal, first);

    // A run after the undo leaves nothing to redo, whenever the clock puts either.
    runAt(clockAt.third, "c");
    EXPECT_FALSE(runs->newestTakenBack());
    EXPECT_FALSE(restart().newestTakenBack());
}

// A journal of a version that kept no number comes before every run that draws one, whatever
// its name and its time.
TEST_F(RunHistoryTest, AnOldJournalComesBeforeEveryNumberedRun) {
    TempDirectory directory;
    directory.write("old", "O");
    directory.write("a", "A");
    const DirectoryIdentity identity = fileSystem.directoryIdentity(directory.path());
    const auto inode = fileSystem.fileMark(directory.pathOf("old"))->inode;
    platform::JournalFiles(state.path())
        .write("run-zzz.journal",
               formatJournal({.finished = true,
                              .ended = INT64_MAX,
                              .run = {.directory = directory.path(), .identity = identity},
                              .renamed = 1,
                              .steps = {{"old", "before", inode}}}));
    restart();
    const std::string run =
        perform({.header = {.directory = directory.path()}, .renames = {{"a", "b"}}});
    restart();
    EXPECT_EQ(runs->history().front().journal, run);
    EXPECT_EQ(runs->newestNotTakenBack()->journal, run);
    runs->undoNewest();
    EXPECT_EQ(runs->newestNotTakenBack()->journal, "run-zzz.journal");
}

// The store's count lost or damaged, the next run still comes after those its journals hold.
TEST_F(RunHistoryTest, ACountLostOrDamagedKeepsTheOrder) {
    for (const char* count : {"", "garbage", "0"}) {
        SCOPED_TRACE(std::string("count \"") + count + '"');
        TempDirectory directory;
        directory.write("a");
        restart();
        std::vector<std::string> journals;
        for (const char* name : {"b", "c"}) {
            journals.push_back(perform({.header = {.directory = directory.path()},
                                        .renames = {{journals.empty() ? "a" : "b", name}}}));
        }
        state.write("sequence", count);
        journals.push_back(
            perform({.header = {.directory = directory.path()}, .renames = {{"c", "d"}}}));
        std::vector<std::string> history;
        for (const RunSummary& run : restart().history()) history.push_back(run.journal);
        EXPECT_EQ(history, (std::vector{journals[2], journals[1], journals[0]}));
        for (const std::string& journal : journals) state.remove(journal);
    }
}

constexpr std::int64_t kHour = 3'600'000'000'000;
constexpr std::int64_t kSometime = 1'700'000'000'000'000'000;

INSTANTIATE_TEST_SUITE_P(
    Moves, RunHistoryClock,
    ::testing::Values(ClockMoves{"AheadThenRight", kSometime + kHour, kSometime, kSometime,
                                 kSometime},
                      ClockMoves{"RightThenSetBack", kSometime, kSometime - kHour,
                                 kSometime - kHour, kSometime - 2 * kHour},
                      ClockMoves{"UndoAheadOfTheRunAfter", kSometime, kSometime,
                                 kSometime + 10 * kHour, kSometime + kHour},
                      ClockMoves{"Unchanged", kSometime, kSometime, kSometime, kSometime}),
    [](const auto& info) { return info.param.title; });

// Beyond the bounds the oldest runs go, by count and by size; a journal a crash left
// unfinished stays for the recovery whatever its age.
TEST_F(RunHistoryTest, KeepsNoMoreRunsThanItsBounds) {
    TempDirectory directory;
    directory.write("f");
    const platform::JournalFiles files(state.path());
    files.write("run-0.journal",
                formatJournal({.run = {.directory = "/elsewhere", .identity = {1, 2}},
                               .steps = {{"x", "y", 3}}}));
    std::vector<std::string> journals;
    restart({.runs = 3});
    for (int run = 0; run < 5; ++run) {
        const std::string from = run == 0 ? "f" : std::to_string(run);
        journals.push_back(perform({.header = {.directory = directory.path()},
                                    .renames = {{from, std::to_string(run + 1)}}}));
    }
    std::vector<std::string> kept;
    for (const RunSummary& run : runs->history()) kept.push_back(run.journal);
    EXPECT_EQ(kept, (std::vector{journals[4], journals[3], journals[2]}));
    EXPECT_TRUE(files.status("run-0.journal"));

    // Room for two journals of this size, not three.
    const std::uint64_t size = files.status(journals[4])->bytes;
    restart({.bytes = size * 5 / 2});
    journals.push_back(
        perform({.header = {.directory = directory.path()}, .renames = {{"5", "6"}}}));
    kept.clear();
    for (const RunSummary& run : runs->history()) kept.push_back(run.journal);
    EXPECT_EQ(kept, (std::vector{journals[5], journals[4]}));
    EXPECT_TRUE(files.status("run-0.journal"));
}

// A journal of the first version, as the program wrote it before the history, is still in the
// history and still taken back; files of the state directory that are no journals are refused
// one by one and never stop the history.
TEST_F(RunHistoryTest, AnOldJournalIsTakenBackBesideForeignFiles) {
    TempDirectory directory;
    directory.write("new", "content");
    const platform::FileMark mark = fileSystem.fileMark(directory.pathOf("new")).value();
    const DirectoryIdentity identity = fileSystem.directoryIdentity(directory.path());
    std::string journal = "tobrelk journal 1\nstate finished\ndirectory ";
    appendEncoded(journal, directory.path());
    journal += "\ndevice " + std::to_string(identity.device) + "\ninode " +
               std::to_string(identity.inode) +
               "\nkind text\nstart-before 1\nstart-after 1\nsteps 1\nstep " +
               std::to_string(mark.inode) + " new old\nfailures 0\nend\n";
    state.write("run-1.journal", journal);
    state.write("run-0.journal", "not a journal");
    state.makeDirectory("run-2.journal");
    state.makeFifo("run-3.journal");
    state.write("notes.txt", "mine");

    runs = std::make_unique<JournaledRuns>(fileSystem, platform::JournalFiles(state.path()));
    const std::vector<RunSummary> history = runs->history();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].journal, "run-1.journal");
    EXPECT_EQ(history[0].renamed, 1u);
    EXPECT_EQ(history[0].run.action, renaming::RunAction(renaming::TextAction{}));
    EXPECT_GT(history[0].time, 0);
    EXPECT_EQ(runs->takeUp().problems.size(), 3u);
    ASSERT_NE(runs->newestNotTakenBack(), nullptr);
    runs->undoNewest();
    EXPECT_EQ(directory.contents(), (Contents{{"old", "content"}}));
    EXPECT_EQ(states(), std::vector{RunState::TakenBack});
    EXPECT_TRUE(state.exists("notes.txt"));
}

// A journal damaged after its header since the run refuses the undo, renaming nothing.
TEST_F(RunHistoryTest, AJournalDamagedSinceTheRunRefusesItsUndo) {
    TempDirectory directory;
    directory.write("a.jpg", "A");
    restart();
    const std::string journal = numberRun(directory, "a.jpg");
    std::string text = state.contents().at(journal);
    const std::size_t end = text.rfind("end\n");
    ASSERT_NE(end, std::string::npos);
    state.write(journal, text.replace(end, 4, "\x01\n"));

    EXPECT_THROW(runs->undoNewest(), JournalError);
    EXPECT_EQ(directory.contents(), (Contents{{"1", "A"}}));
}

}  // namespace
}  // namespace tobrelk::history
