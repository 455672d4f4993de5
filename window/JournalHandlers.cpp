/*
 * Picks up the journals that earlier runs left behind. It reports the problems met in reading
 * them, records the last run for undo, then goes through the unfinished runs one by one. A run
 * whose files all have their new names is simply closed; for another, the user chooses to finish
 * it, go back or leave it for later.
 */
#include <utility>

#include <QStringList>

#include "ErrorReport.h"
#include "RenameProgress.h"
#include "UTobrelk.h"
#include "platform/Translation.h"

namespace tobrelk::window {

void TFormTobrelk::takeUpJournals() {
    guarded([this] {
        renaming::StoredJournals stored = journaledRuns_.stored();
        for (const std::string& problem : stored.problems) reportError(problem);
        // Recorded before the unfinished runs are taken up, so a run completed below is recorded
        // after it.
        if (stored.lastRun) recordForUndo(std::move(*stored.lastRun));
        for (const auto& unfinished : stored.unfinished) {
            // Each unfinished run gets a guarded call of its own, inside the outer one.
            guarded([this, &unfinished] { askAboutUnfinishedRun(unfinished); });
        }
    });
}

void TFormTobrelk::askAboutUnfinishedRun(const renaming::UnfinishedJournal& unfinished) {
    const std::string& directory = unfinished.journal.directory;
    renaming::RunProgress done;
    try {
        // Read before anything is asked or renamed: on a FileSystemError the function returns
        // without calling finish on the journal.
        done = journaledRuns_.progress(unfinished);
    } catch (const platform::FileSystemError& error) {
        // The error names the directory already.
        reportError(platform::fillIn(tr("Un renommage interrompu ne peut pas être repris. %1. Son "
                                        "journal est gardé pour le prochain démarrage.")
                                         .toStdString(),
                                     {error.what()}));
        return;
    }
    if (done.notDone == 0) {
        // Every file has its new name: only the journal's last write was missing.
        auto result = journaledRuns_.finish(unfinished, renaming::Direction::Forward);
        if (result.undoable) recordForUndo(std::move(*result.undoable));
        messages_.showMessage(kApplicationTitle, displayText(platform::fillIn(
                                                     tr("Le renommage dans «\u00a0%1\u00a0» était "
                                                        "allé à son terme\u00a0; son journal est "
                                                        "clos.")
                                                         .toStdString(),
                                                     {directory})));
        return;
    }
    // A translated text can agree with one number only, so each count has its own: 1 done and 3
    // not done need a singular and a plural.
    const QString counts =
        tr("%n fichier(s) a (ont) déjà son (leur) nouveau nom", nullptr, int(done.done)) + ", " +
        tr("%n pas encore.", nullptr, int(done.notDone));
    const std::string question = platform::fillIn(
        (tr("Un renommage a été interrompu dans «\u00a0%1\u00a0».") + '\n' + counts + '\n' +
         tr("Terminer ce renommage, ou rendre à chaque fichier son ancien nom\u00a0?"))
            .toStdString(),
        {directory});
    // The values follow the order of the labels given to ask, from 0 for "Terminer" to 2 for "Plus
    // tard"; reorder both together.
    enum Choice { Finish, GoBack, Later };
    const int choice = messages_.ask(kApplicationTitle, displayText(question),
                                     {tr("Terminer"), tr("Revenir en arrière"), tr("Plus tard")});
    if (choice == Later) return;
    // The lambda bounds the life of the progress display: it is destroyed once finish returns or
    // throws, before the outcome is reported.
    auto result = [this, &unfinished, choice] {
        RenameProgress progress(this);
        return journaledRuns_.finish(
            unfinished, choice == Finish ? renaming::Direction::Forward : renaming::Direction::Back,
            progress.steps());
    }();
    // Only the undo record is moved out here; the renames and outcomes are still whole for the
    // report below.
    if (result.undoable) recordForUndo(std::move(*result.undoable));
    rereadAndReport(directory, std::move(result.renames), std::move(result.outcomes));
}

}  // namespace tobrelk::window
