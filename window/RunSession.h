#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QCoreApplication>

#include "UserMessages.h"
#include "history/JournaledRun.h"
#include "history/RunHistory.h"
#include "platform/Clock.h"
#include "platform/FileName.h"
#include "platform/FileSystem.h"
#include "renaming/BatchRun.h"
#include "renaming/Rename.h"
#include "renaming/Run.h"

class QWidget;

namespace tobrelk::window {

// What became of the files of one batch, for the report: the directory it renamed in, and per
// file its rename and its outcome.
struct RunOutcome {
    std::string directory;
    // A run's renames packed as it planned them, or those of an undo, a redo or a recovery as
    // they came, each taken as it is rather than copied.
    std::variant<renaming::RenameList, std::vector<renaming::Rename>> renames;
    std::vector<renaming::Outcome> outcomes;

    renaming::BatchEntries entries() const {
        return std::visit([](const auto& renames) { return renaming::BatchEntries(renames); },
                          renames);
    }
};

// What a run session asks of the window it serves.
class RunWindow {
  public:
    // Re-reads the directory `outcome` renamed in, then reports the files not renamed, the
    // files hidden and a directory moved meanwhile, each if any. The names are the report's to
    // give up, so that a million of them need not stay beside the directory read again.
    virtual void reportRun(RunOutcome outcome) = 0;
    // The general error report of a message's bytes.
    virtual void reportError(std::string_view message) = 0;
    // Whether there is a run to take back, once that may have changed.
    virtual void offerUndo(bool offered) = 0;
    // Whether there is a run taken back to carry out again, once that may have changed.
    virtual void offerRedo(bool offered) = 0;
    // The newest numbering run was wholly taken back, or carried out again: the start number it
    // left as it was, `from`, goes to `to`.
    virtual void startNumberMoved(std::int32_t from, std::int32_t to) = 0;

  protected:
    ~RunWindow() = default;
};

// A run's whole path in the window: carries out a planned run, an undo, a redo and the start-up
// recovery through the one store of runs, each with its progress and its questions, and hands
// what became of the files to the window's report.
class RunSession {
    Q_DECLARE_TR_FUNCTIONS(tobrelk::window::RunSession)

  public:
    // Shows the progress of long batches by `progressClock`, which outlives the session.
    RunSession(QWidget& window, RunWindow& form, UserMessages& messages,
               platform::FileSystem& fileSystem, const platform::Clock& progressClock);

    // The newest run not yet taken back, if any.
    const renaming::PerformedRun* newestNotTakenBack() const { return runs_.newestNotTakenBack(); }

    // A run carried out and not taken back: its batch, and the entries it did not reach, which
    // stay in the processing list for another run.
    struct Performed {
        renaming::BatchResult batch;
        std::vector<platform::FileName> notReached;
    };
    // Carries out `run` with its journal and keeps it for undoing, once the runs left
    // unfinished in its directory are asked about again. When the user stops it, asks whether
    // to go back; none when the run was taken back, or did not start.
    std::optional<Performed> perform(const renaming::PlannedRun& run);

    // Gives the files of the newest run not yet taken back, if any, their old names back; when
    // they are not in `shownDirectory`, only once the user says so, and then says where they
    // were.
    void undo(const std::string& shownDirectory);
    // Carries out again the run most recently taken back, if any, asking and saying as `undo`.
    void redo(const std::string& shownDirectory);
    // Takes back the run of the journal `journal`, even with later runs after it, asking and
    // saying as `undo`; a file no longer as the run left it stays as it is and is reported.
    void undoRun(const std::string& journal, const std::string& shownDirectory);
    // The runs kept, newest first.
    std::vector<history::RunSummary> history() const { return runs_.history(); }

    // Takes up what the journals of earlier runs hold: reports those that cannot be read and
    // the unfinished runs another program holds, offers the undo of the last finished run, and
    // returns the runs an interruption left unfinished, each held to be asked about.
    std::vector<history::UnfinishedJournal> takeUpJournals();
    // Asks whether to finish, take back or leave for later a run an interruption stopped;
    // whether files were then renamed.
    bool askAboutUnfinishedRun(const history::UnfinishedJournal& unfinished);

    // The newest run's directory, found at `present` after another program moved it from `was`.
    void relocate(const std::string& was, const std::string& present);

  private:
    // Before a run, an undo or a redo in `directory`: asks again about each run left
    // unfinished there. Whether the action may go on: not once an answer renamed files, which
    // the action would no longer find, nor while another program holds such a run.
    bool unfinishedRunsSettled(const std::string& directory);
    // Says that another program holds the unfinished run of each of `directories`.
    void reportHeldElsewhere(const std::vector<std::string>& directories);
    // Gives the files of the newest run, which there must be, their old names back; when they
    // are not in `shownDirectory`, says where they were.
    void undoNewest(const std::string& shownDirectory);
    // What is asked before the files of a run are renamed in a directory not shown: which run
    // and what becomes of its files, with %1 for the directory, and the choice that renames them.
    struct ElsewhereQuestion {
        QString question;
        QString action;
    };
    // Brings the files of a kept run to one end.
    using Work = std::function<history::ReturnResult(const renaming::StepCallback&)>;
    // The newest run not taken back, when it numbered, and the start numbers around it.
    struct NewestNumbering {
        std::string journal;
        std::int32_t startBefore = 0;
        std::int32_t startAfter = 0;
    };
    std::optional<NewestNumbering> newestNumbering() const;
    // The start number the run `taken` started at, once the undo left another run the newest.
    void giveStartNumberBack(const std::optional<NewestNumbering>& taken);

    // Whether the user wants the files of a run made in `directory`, not the one shown,
    // renamed there.
    bool elsewhereConfirmed(const ElsewhereQuestion& asked, const std::string& directory);
    // Carries out `work` on the files of a kept run of `directory`, once the user agreed to
    // `asked` when that is not `shownDirectory`, then reports as reportReturn.
    void returnKeptRun(const std::string& directory, const std::string& shownDirectory,
                       const ElsewhereQuestion& asked, history::Direction direction,
                       const Work& work);
    // Carries out `work` with its progress.
    history::ReturnResult withProgress(const Work& work);
    // After an undo or a redo of a run of `directory`: offers what can be undone and redone
    // now, says where the files were when not in `shownDirectory`, and reports.
    void reportReturn(const std::string& directory, const std::string& shownDirectory,
                      history::Direction direction, history::ReturnResult result);
    // Offers to set aside for good the journal of a run that cannot be resumed, and why.
    void offerToForget(const history::UnfinishedJournal& unfinished, const std::string& why);
    // Says what was renamed when the journals could not be brought up to date after it.
    void reportJournalProblem(history::Direction direction, const history::ReturnResult& result);
    void offerUndoAndRedo();
    // Said where undo or recovery could know the files only by name and size.
    static QString identityUncheckedText();

    QWidget& window_;
    const platform::Clock& progressClock_;
    RunWindow& form_;
    UserMessages& messages_;
    history::JournaledRuns runs_;
};

}  // namespace tobrelk::window
