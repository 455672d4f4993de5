#include <utility>

#include <QStringList>

#include "ErrorReport.h"
#include "RenameProgress.h"
#include "UTobrelk.h"
#include "platform/ShownName.h"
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
        offerToForget(unfinished, error.what());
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
    const QString counts =
        tr("%n fichier(s) a (ont) déjà son (leur) nouveau nom", nullptr, int(done.done)) + ", " +
        tr("%n pas encore.", nullptr, int(done.notDone));
    const std::string question = platform::fillIn(
        (tr("Un renommage a été interrompu dans «\u00a0%1\u00a0».") + '\n' + counts + '\n' +
         tr("Terminer ce renommage, ou rendre à chaque fichier son ancien nom\u00a0?"))
            .toStdString(),
        {platform::escapedName(directory)});
    enum Choice { Finish, GoBack, Later };
    // A reflexive Enter at start-up must not rename the rest of an old run.
    const int choice = messages_.ask(kApplicationTitle, displayText(question),
                                     {tr("Terminer"), tr("Revenir en arrière"), tr("Plus tard")},
                                     DefaultChoice::Last);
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

void TFormTobrelk::offerToForget(const renaming::UnfinishedJournal& unfinished,
                                 const std::string& why) {
    const std::string question = platform::fillIn(
        tr("Un renommage interrompu dans « %1 » ne peut pas être repris : %2.\nL'oublier ? "
           "Son journal est alors mis de côté sans être supprimé, et la question ne revient "
           "plus. Avec « Plus tard », il est gardé pour le prochain démarrage.")
            .toStdString(),
        {platform::escapedName(unfinished.journal.directory), why});
    enum Choice { Forget, Later };
    const int choice = messages_.ask(kApplicationTitle, displayText(question),
                                     {tr("Oublier"), tr("Plus tard")}, DefaultChoice::Last);
    if (choice == Forget) journaledRuns_.forget(unfinished);
}

}  // namespace tobrelk::window
