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
        if (stored.lastRun) recordForUndo(std::move(*stored.lastRun));
        for (const auto& unfinished : stored.unfinished) {
            guarded([this, &unfinished] { askAboutUnfinishedRun(unfinished); });
        }
    });
}

void TFormTobrelk::askAboutUnfinishedRun(const renaming::UnfinishedJournal& unfinished) {
    const std::string& directory = unfinished.journal.directory;
    renaming::RunProgress done;
    try {
        done = journaledRuns_.progress(unfinished);
    } catch (const platform::FileSystemError& error) {
        reportError(platform::fillIn(
            tr("Un renommage interrompu dans « %1 » ne peut pas être repris : %2. Son journal "
               "est gardé pour le prochain démarrage.")
                .toStdString(),
            {directory, error.what()}));
        return;
    }
    if (done.notDone == 0) {
        // Every file has its new name: only the journal's last write was missing.
        auto result = journaledRuns_.finish(unfinished, renaming::Direction::Forward);
        if (result.undoable) recordForUndo(std::move(*result.undoable));
        messages_.showMessage(
            kApplicationTitle,
            displayText(platform::fillIn(
                tr("Le renommage dans « %1 » était allé à son terme ; son journal est clos.")
                    .toStdString(),
                {directory})));
        return;
    }
    const std::string question = platform::fillIn(
        tr("Un renommage a été interrompu dans « %1 ».\nFichiers qui ont leur nouveau nom : %2 ; "
           "qui ne l'ont pas encore : %3.\nTerminer ce renommage, ou rendre à chaque fichier "
           "son ancien nom ?")
            .toStdString(),
        {directory, std::to_string(done.done), std::to_string(done.notDone)});
    enum Choice { Finish, GoBack, Later };
    const int choice = messages_.ask(kApplicationTitle, displayText(question),
                                     {tr("Terminer"), tr("Revenir en arrière"), tr("Plus tard")});
    if (choice == Later) return;
    auto result = [this, &unfinished, choice] {
        RenameProgress progress(this);
        return journaledRuns_.finish(
            unfinished, choice == Finish ? renaming::Direction::Forward : renaming::Direction::Back,
            progress.steps());
    }();
    if (result.undoable) recordForUndo(std::move(*result.undoable));
    rereadAndReport(directory, std::move(result.renames), std::move(result.outcomes));
}

}  // namespace tobrelk::window
