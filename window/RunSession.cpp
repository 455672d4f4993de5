/*
 * Carries out renaming runs, takes them back or does them again, and settles those that were
 * interrupted. Before a run, an undo or a redo, the unfinished runs of its directory are put to
 * the user; if that may have renamed files, the action asked for is dropped. The work goes through
 * `runs_` under a progress box that is closed before its results are told. The results then go to
 * the window through `form_`, which is also told whether undo and redo are possible and when the
 * start number moves. Pointers got from `runs_` are not relied on across such work: what is needed
 * later is copied first.
 */
#include "RunSession.h"

#include <algorithm>
#include <utility>

#include <QStringList>

#include "ErrorReport.h"
#include "RenameProgress.h"
#include "platform/JournalFiles.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"

namespace tobrelk::window {

RunSession::RunSession(QWidget& window, RunWindow& form, UserMessages& messages,
                       platform::FileSystem& fileSystem, const platform::Clock& progressClock)
    : window_(window),
      progressClock_(progressClock),
      form_(form),
      messages_(messages),
      runs_(fileSystem, platform::JournalFiles(platform::stateDirectory())) {}

// Gives back a result only when the caller still has to report it. Nothing is returned when the
// run was not started, or when the user stopped it and chose to go back; in that last case
// `undoNewest` has already reported to the window.
std::optional<RunSession::Performed> RunSession::perform(const renaming::PlannedRun& run) {
    // Comes first because finishing or taking back an old run changes names in the very directory
    // this run was planned for.
    if (!unfinishedRunsSettled(run.header.directory)) return std::nullopt;
    // The lambda bounds the progress box's life: it is gone before the errors and the question
    // below are shown.
    auto result = [this, &run] {
        RenameProgress progress(&window_, progressClock_);
        return runs_.perform(run, progress.steps());
    }();
    offerUndoAndRedo();
    if (!result.journalProblem.empty()) form_.reportError(result.journalProblem);
    auto notReached = renaming::entriesNotReached(run.renames, result.batch);
    // Asked only if there is something to give back. Stopped after 4 of 10 files, the question
    // says 4 of 10; stopped before the first, there is no question and the result is returned as
    // it is.
    if (!notReached.empty() && result.renamed > 0) {
        enum Choice { GoBack, StopHere };
        const QString question = tr("Renommage arrêté\u00a0: %L1 sur %Ln fichier(s) renommé(s).",
                                    nullptr, static_cast<int>(run.renames.size()))
                                     .arg(result.renamed) +
                                 '\n' +
                                 tr("Rendre à ce(s) fichier(s) son (leur) ancien nom\u00a0?",
                                    nullptr, static_cast<int>(result.renamed));
        const int choice = messages_.ask(kApplicationTitle, question,
                                         {tr("Revenir en arrière"), tr("Arrêter ici")});
        if (choice == GoBack) {
            // The run just performed is the newest. Its own directory is passed as the one shown,
            // so `reportReturn` adds no message about files renamed elsewhere.
            undoNewest(run.header.directory);
            return std::nullopt;
        }
    }
    return Performed{std::move(result.batch), std::move(notReached)};
}

// Takes back the newest run, if there is one, in three steps: unfinished runs of its directory are
// settled, the run is checked to be still the newest, and the user agrees if its directory is not
// the one shown.
void RunSession::undo(const std::string& shownDirectory) {
    const renaming::PerformedRun* newest = runs_.newestNotTakenBack();
    if (!newest) return;
    // Copied, since settling may change the runs kept and leave `newest` pointing at nothing
    // valid; the copy is what the run found afterwards is compared with.
    const std::string journal = newest->journal;
    if (!unfinishedRunsSettled(newest->header.directory)) return;
    // Asked about, a run closed then is the newest: what Ctrl+Z meant is no longer so.
    newest = runs_.newestNotTakenBack();
    if (!newest || newest->journal != journal) return;
    // Files renamed where the user is not looking are renamed only once the user says so.
    if (newest->header.directory != shownDirectory &&
        !elsewhereConfirmed(
            {tr("Le renommage à annuler a eu lieu dans «\u00a0%1\u00a0», qui n'est pas le "
                "répertoire affiché. Il a renommé %Ln fichier(s).\nLeur rendre leur ancien "
                "nom\u00a0?",
                nullptr, static_cast<int>(newest->undoRenames.size())),
             tr("Annuler le renommage")},
            newest->header.directory)) {
        return;
    }
    undoNewest(shownDirectory);
}

// Does again the run taken back last, by way of `returnKeptRun`, which asks first when its
// directory is not the one shown. The start number is then moved forward if the run really came
// back as the newest.
void RunSession::redo(const std::string& shownDirectory) {
    const std::optional<history::RunSummary> undone = runs_.newestTakenBack();
    if (!undone || !unfinishedRunsSettled(undone->run.directory)) return;
    // Asked about, a run closed then leaves nothing to redo.
    if (const auto still = runs_.newestTakenBack(); !still || still->journal != undone->journal)
        return;
    // Read before the redo, to tell below whether this run became the newest through it.
    const std::optional<NewestNumbering> before = newestNumbering();
    returnKeptRun(undone->run.directory, shownDirectory,
                  {tr("Le renommage annulé a eu lieu dans «\u00a0%1\u00a0», qui n'est pas le "
                      "répertoire affiché. Il avait renommé %Ln fichier(s).\nLeur redonner leur "
                      "nouveau nom\u00a0?",
                      nullptr, static_cast<int>(undone->renamed)),
                   tr("Rétablir le renommage")},
                  history::Direction::Forward,
                  [this](const renaming::StepCallback& steps) { return runs_.redoNewest(steps); });
    // Carried out again, a numbering run leaves its start number as it did the first time.
    const std::optional<NewestNumbering> redone = newestNumbering();
    // Take a numbering run with start numbers 1 before and 11 after. Redone, it is the newest and
    // was not so before: the window goes from 1 to 11. If the user refused or the redo failed, it
    // is not the newest and nothing moves. If it was the newest already, `giveStartNumberBack` had
    // left its number alone, so there is nothing to move again.
    if (redone && redone->journal == undone->journal &&
        !(before && before->journal == undone->journal)) {
        form_.startNumberMoved(redone->startBefore, redone->startAfter);
    }
}

// Takes back one run of the history, named by its journal, which need not be the newest. A journal
// that is not in the history, or a run already taken back, is passed over in silence.
void RunSession::undoRun(const std::string& journal, const std::string& shownDirectory) {
    // `run` points into this local list, not into `runs_`, so it stays valid while settling and
    // undoing change the runs kept.
    const std::vector<history::RunSummary> runs = runs_.history();
    const auto run = std::find_if(runs.begin(), runs.end(),
                                  [&journal](const auto& kept) { return kept.journal == journal; });
    if (run == runs.end() || run->state == history::RunState::TakenBack) return;
    if (!unfinishedRunsSettled(run->run.directory)) return;
    std::optional<NewestNumbering> numbering = newestNumbering();
    // Only the newest run's numbers can be given back. If A went from 1 to 11 and B from 11 to 21,
    // undoing A while B is the newest leaves 21, since B's names still use the numbers up to
    // there.
    if (numbering && numbering->journal != journal) numbering.reset();
    returnKeptRun(run->run.directory, shownDirectory,
                  {tr("Ce renommage a eu lieu dans «\u00a0%1\u00a0», qui n'est pas le répertoire "
                      "affiché. Il a renommé %Ln fichier(s).\nLeur rendre leur ancien nom\u00a0?",
                      nullptr, static_cast<int>(run->renamed)),
                   tr("Annuler le renommage")},
                  history::Direction::Back, [this, &journal](const renaming::StepCallback& steps) {
                      return runs_.undoRun(journal, steps);
                  });
    giveStartNumberBack(numbering);
}

// Gives the newest run's numbers as copies, which outlive changes to `runs_`. If the newest run
// does not number, the answer is none, even when an older one does.
std::optional<RunSession::NewestNumbering> RunSession::newestNumbering() const {
    const renaming::PerformedRun* newest = runs_.newestNotTakenBack();
    if (!newest || !renaming::numbers(newest->header)) return std::nullopt;
    return NewestNumbering{newest->journal, newest->header.startBefore, newest->header.startAfter};
}

// `taken` must have been read before the undo, as this compares it with the newest run after it.
// For a run that went from 1 to 11, the window goes from 11 back to 1; if the run is still the
// newest, because it was not wholly taken back, the number stays.
void RunSession::giveStartNumberBack(const std::optional<NewestNumbering>& taken) {
    // A run taken back wholly is no longer the one to take back: the run before it is, if any.
    const renaming::PerformedRun* now = runs_.newestNotTakenBack();
    if (taken && (now == nullptr || now->journal != taken->journal)) {
        form_.startNumberMoved(taken->startAfter, taken->startBefore);
    }
}

// The common path of a redo and of an undo chosen in the history. If the user refuses the question
// about another directory, `work` is never called and nothing is reported. Otherwise
// `withProgress` has ended, and its box closed, before `reportReturn` starts.
void RunSession::returnKeptRun(const std::string& directory, const std::string& shownDirectory,
                               const ElsewhereQuestion& asked, history::Direction direction,
                               const Work& work) {
    if (directory != shownDirectory && !elsewhereConfirmed(asked, directory)) return;
    reportReturn(directory, shownDirectory, direction, withProgress(work));
}

// Only the action's own button agrees: another answer counts as a refusal, and the default is to
// do nothing. `tr` has already put the number of files in the question; the directory's name is
// filled in here, escaped for display.
bool RunSession::elsewhereConfirmed(const ElsewhereQuestion& asked, const std::string& directory) {
    const std::string text =
        platform::fillIn(asked.question.toStdString(), {platform::escapedName(directory)});
    enum Choice { Act, DoNothing };
    return messages_.ask(kApplicationTitle, displayText(text), {asked.action, tr("Ne rien faire")},
                         DefaultChoice::Last) == Act;
}

// Needs a run not yet taken back, for the pointer is followed without a check: `undo` has just
// tested it, and `perform` has just carried the run out.
void RunSession::undoNewest(const std::string& shownDirectory) {
    // The run's names are bare names of its own directory, which need not be the one shown
    // any more; re-reading the file list comes back to that one. Should that directory be
    // gone or another one now, the run stays undoable.
    const std::string directory = runs_.newestNotTakenBack()->header.directory;
    // Read before the work: afterwards the newest run may be the one before it, and these numbers
    // could no longer be found.
    const std::optional<NewestNumbering> numbering = newestNumbering();
    auto result = withProgress(
        [this](const renaming::StepCallback& steps) { return runs_.undoNewest(steps); });
    giveStartNumberBack(numbering);
    reportReturn(directory, shownDirectory, history::Direction::Back, std::move(result));
}

// The result is made while the progress box lives, and the box is closed on return, so messages
// shown by the callers do not meet it.
history::ReturnResult RunSession::withProgress(const Work& work) {
    RenameProgress progress(&window_, progressClock_);
    return work(progress.steps());
}

// Tells the result of an undo or a redo: the menus' state first, then the journal's problem, the
// doubt about the files' identity and the place of the renaming, and last the outcomes, handed to
// the window.
void RunSession::reportReturn(const std::string& directory, const std::string& shownDirectory,
                              history::Direction direction, history::ReturnResult result) {
    offerUndoAndRedo();
    reportJournalProblem(direction, result);
    if (result.identityUnchecked) messages_.showMessage(kApplicationTitle, identityUncheckedText());
    if (directory != shownDirectory) {
        // Counts only what was done: of 5 files with one failure, the message says 4. It has to
        // read `outcomes` before they are moved away below.
        const auto renamed = static_cast<int>(std::count_if(
            result.outcomes.begin(), result.outcomes.end(),
            [](const auto& outcome) { return outcome.status == renaming::Status::Done; }));
        const QString said =
            direction == history::Direction::Back
                ? tr("Dans «\u00a0%1\u00a0», %Ln fichier(s) a (ont) retrouvé son (leur) ancien "
                     "nom.",
                     nullptr, renamed)
                : tr("Dans «\u00a0%1\u00a0», %Ln fichier(s) a (ont) retrouvé son (leur) nouveau "
                     "nom.",
                     nullptr, renamed);
        messages_.showMessage(
            kApplicationTitle,
            displayText(platform::fillIn(said.toStdString(), {platform::escapedName(directory)})));
    }
    form_.reportRun({directory, std::move(result.renames), std::move(result.outcomes)});
}

// Takes up the journals left by earlier runs and tells what is wrong with them. It asks nothing
// about the unfinished ones: they are returned for the caller to deal with.
std::vector<history::UnfinishedJournal> RunSession::takeUpJournals() {
    history::StoredJournals stored = runs_.takeUp();
    for (const std::string& problem : stored.problems) form_.reportError(problem);
    reportHeldElsewhere(stored.elsewhere);
    offerUndoAndRedo();
    // The move is spelled out because a member of a local is not moved by itself on return:
    // without it the list would be copied.
    return std::move(stored.unfinished);
}

// Says whether the caller may go on. It may not once an unfinished run was finished or taken back,
// as the names it relied on may have changed, nor while another Tobrelk holds a run of this
// directory. A run put off, forgotten or found complete does not stop it.
bool RunSession::unfinishedRunsSettled(const std::string& directory) {
    const history::StoredJournals stored = runs_.unfinishedIn(directory);
    for (const std::string& problem : stored.problems) form_.reportError(problem);
    reportHeldElsewhere(stored.elsewhere);
    bool renamed = false;
    for (const history::UnfinishedJournal& unfinished : stored.unfinished) {
        // The call stands before `renamed` on purpose: the other way round, `||` would skip it
        // once one run had renamed, and the runs left would not be asked about. With one run
        // finished and the next put off, `renamed` stays true.
        renamed = askAboutUnfinishedRun(unfinished) || renamed;
    }
    return !renamed && stored.elsewhere.empty();
}

void RunSession::reportHeldElsewhere(const std::vector<std::string>& directories) {
    for (const std::string& directory : directories) {
        messages_.showMessage(
            kApplicationTitle,
            displayText(platform::fillIn(
                tr("Un autre Tobrelk ouvert s'occupe du renommage dans «\u00a0%1\u00a0»\u00a0: "
                   "rien n'est demandé ni renommé ici.")
                    .toStdString(),
                {platform::escapedName(directory)})));
    }
}

// Puts one interrupted run to the user and does what is chosen. True means that files may have
// been renamed, so that `unfinishedRunsSettled` stops its caller; each way out that moves no file
// gives false.
bool RunSession::askAboutUnfinishedRun(const history::UnfinishedJournal& unfinished) {
    const std::string& directory = unfinished.journal.run.directory;
    history::RunProgress done;
    // Comparing the journal with the files can fail on either side, the directory or the journal.
    // No question on finishing would then make sense, so the user is only offered to forget the
    // run.
    try {
        done = runs_.progress(unfinished);
    } catch (const platform::FileSystemError& error) {
        offerToForget(unfinished, error.what());
        return false;
    } catch (const history::JournalError& error) {
        offerToForget(unfinished, error.what());
        return false;
    }
    // With 10 files done and none in the other three counts, the journal is closed without a
    // question. With 7 done and 3 not, or a single file that cannot be placed, the user has to
    // choose.
    if (done.notDone == 0 && done.neither == 0 && done.indistinguishable == 0) {
        // Every file has its new name: only the journal's last write was missing.
        const history::ReturnResult result = runs_.finish(unfinished, history::Direction::Forward);
        offerUndoAndRedo();
        // If the journal cannot be closed either, this problem is told in place of the message
        // that there is nothing to take up.
        if (!result.journalProblem.empty()) {
            reportJournalProblem(history::Direction::Forward, result);
            return false;
        }
        messages_.showMessage(kApplicationTitle, displayText(platform::fillIn(
                                                     tr("Le renommage interrompu dans "
                                                        "«\u00a0%1\u00a0» avait déjà renommé "
                                                        "tous ses fichiers\u00a0: il n'y a rien "
                                                        "à reprendre.")
                                                         .toStdString(),
                                                     {directory})));
        return false;
    }
    // For 7 files done and 3 not, the text gives 7 with their new name and 3 not yet. The two
    // cases below each add a line only when they have files, since no answer moves those.
    QString counts =
        tr("%Ln fichier(s) a (ont) déjà son (leur) nouveau nom", nullptr, int(done.done)) + ", " +
        tr("%Ln pas encore.", nullptr, int(done.notDone));
    if (done.neither > 0) {
        counts += '\n' + tr("%Ln fichier(s) n'est (ne sont) sous aucun de ses (leurs) deux noms "
                            "(renommé(s) depuis, ou disparu(s))\u00a0: aucune réponse ne le(s) "
                            "déplace\u00a0; «\u00a0Terminer\u00a0» et «\u00a0Revenir en "
                            "arrière\u00a0» le(s) signalent.",
                            nullptr, int(done.neither));
    }
    if (done.indistinguishable > 0) {
        counts += '\n' + tr("%Ln fichier(s) ne peut (peuvent) pas être distingué(s) d'autres "
                            "fichiers de même taille\u00a0: aucune réponse ne le(s) déplace\u00a0; "
                            "«\u00a0Terminer\u00a0» et «\u00a0Revenir en arrière\u00a0» le(s) "
                            "signalent.",
                            nullptr, int(done.indistinguishable));
    }
    if (done.identityUnchecked) counts += '\n' + identityUncheckedText();
    const std::string question = platform::fillIn(
        (tr("Un renommage a été interrompu dans «\u00a0%1\u00a0».") + '\n' + counts + '\n' +
         tr("Terminer ce renommage, ou rendre à chaque fichier son ancien nom\u00a0?"))
            .toStdString(),
        {platform::escapedName(directory)});
    // The order must be that of the buttons below, as the answer is a button's place: 0 finishes,
    // 1 goes back, 2 puts off.
    enum Choice { Finish, GoBack, Later };
    // A reflexive Enter at start-up must not rename the rest of an old run.
    const int choice = messages_.ask(kApplicationTitle, displayText(question),
                                     {tr("Terminer"), tr("Revenir en arrière"), tr("Plus tard")},
                                     DefaultChoice::Last);
    // Nothing was touched and the journal stays unfinished; false lets the caller's own action go
    // on.
    if (choice == Later) return false;
    const auto direction =
        choice == Finish ? history::Direction::Forward : history::Direction::Back;
    auto result = [this, &unfinished, direction] {
        RenameProgress progress(&window_, progressClock_);
        return runs_.finish(unfinished, direction, progress.steps());
    }();
    offerUndoAndRedo();
    reportJournalProblem(direction, result);
    form_.reportRun({directory, std::move(result.renames), std::move(result.outcomes)});
    // True whatever the outcomes, even if no file could be renamed: the caller gives up its action
    // instead of counting on names that may be out of date.
    return true;
}

// Tells apart the files and their journal: the names did change, for as many files as the message
// counts, and only the record of it failed. An empty problem shows nothing, so callers need not
// test it first.
void RunSession::reportJournalProblem(history::Direction direction,
                                      const history::ReturnResult& result) {
    if (result.journalProblem.empty()) return;
    const auto renamed = static_cast<int>(std::count_if(
        result.outcomes.begin(), result.outcomes.end(),
        [](const auto& outcome) { return outcome.status == renaming::Status::Done; }));
    const QString said =
        direction == history::Direction::Back
            ? tr("%Ln fichier(s) a (ont) retrouvé son (leur) ancien nom\u00a0; seul le journal n'a "
                 "pas pu être mis à jour\u00a0: %1",
                 nullptr, renamed)
            : tr("%Ln fichier(s) a (ont) son (leur) nouveau nom\u00a0; seul le journal n'a pas pu "
                 "être mis à jour\u00a0: %1",
                 nullptr, renamed);
    // The problem's text is filled in after `tr` has set the number, so the message is complete
    // before it reaches the window.
    form_.reportError(platform::fillIn(said.toStdString(), {result.journalProblem}));
}

// Shows why the run cannot be taken up and lets the user set it aside. No file is renamed by
// either answer, which is why `askAboutUnfinishedRun` returns false after it.
void RunSession::offerToForget(const history::UnfinishedJournal& unfinished,
                               const std::string& why) {
    const std::string question = platform::fillIn(
        tr("Un renommage interrompu dans « %1 » ne peut pas être repris : %2.\nL'oublier ? "
           "Son journal est alors mis de côté sans être supprimé, et la question ne revient "
           "plus. Avec « Plus tard », il est gardé pour le prochain démarrage.")
            .toStdString(),
        {platform::escapedName(unfinished.journal.run.directory), why});
    enum Choice { Forget, Later };
    const int choice = messages_.ask(kApplicationTitle, displayText(question),
                                     {tr("Oublier"), tr("Plus tard")}, DefaultChoice::Last);
    // Any other answer leaves the journal as it is, so the run can be asked about again.
    if (choice == Forget) runs_.forget(unfinished);
}

// Called by the window when it finds a run's directory under a new path. `undo` and `redo` compare
// a run's directory with the one shown as plain strings, so the kept path has to follow the move.
void RunSession::relocate(const std::string& was, const std::string& present) {
    runs_.relocate(was, present);
}

QString RunSession::identityUncheckedText() {
    return tr(
        "Ce système de fichiers ne permet pas de vérifier l'identité des fichiers\u00a0: "
        "ils sont reconnus à leur nom et à leur taille.");
}

// Reads both states anew from `runs_`, so it must come after the work that changes them; called
// before, it would offer what was possible until then.
void RunSession::offerUndoAndRedo() {
    form_.offerUndo(runs_.newestNotTakenBack() != nullptr);
    form_.offerRedo(runs_.newestTakenBack().has_value());
}

}  // namespace tobrelk::window
