#include <algorithm>
#include <string>
#include <utility>

#include <QAction>

#include "ErrorReport.h"
#include "RenameProgress.h"
#include "UTobrelk.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"

namespace tobrelk::window {

void TFormTobrelk::mnuAnnulerClick(QObject*) {
    const auto& last = runHistory_.last();
    if (!last) return;
    // Files renamed where the user is not looking are renamed only once the user says so.
    if (last->directory != DirectoryListBox1->directory() && !undoElsewhereConfirmed(*last)) {
        return;
    }
    undoLastRun();
}

bool TFormTobrelk::undoElsewhereConfirmed(const renaming::PerformedRun& run) {
    const int files = static_cast<int>(run.undoRenames.size());
    const std::string question = platform::fillIn(
        tr("Le dernier renommage a eu lieu dans « %1 », qui n'est pas le répertoire "
           "affiché. Il a renommé %n fichier(s).\nLeur rendre leur ancien nom ?",
           nullptr, files)
            .toStdString(),
        {platform::escapedName(run.directory)});
    enum Choice { Undo, DoNothing };
    return messages_.ask(kApplicationTitle, displayText(question),
                         {tr("Annuler le renommage"), tr("Ne rien faire")},
                         DefaultChoice::Last) == Undo;
}

void TFormTobrelk::undoLastRun() {
    // The run's names are bare names of its own directory, which need not be the one shown
    // any more; re-reading the file list comes back to that one. Should that directory be
    // gone or another one now, the run stays undoable.
    const renaming::PerformedRun run = *runHistory_.last();
    auto result = [this, &run] {
        RenameProgress progress(this);
        return journaledRuns_.undo(run, progress.steps());
    }();
    runHistory_.takeLast();
    if (result.undoable) {
        recordForUndo(std::move(*result.undoable));
    } else {
        giveStartNumberBack(run);
    }
    mnuAnnuler->setEnabled(runHistory_.last().has_value());
    if (result.identityUnchecked) {
        messages_.showMessage(kApplicationTitle, identityUncheckedText());
    }
    if (run.directory != DirectoryListBox1->directory()) {
        const auto renamedBack = std::count_if(
            result.outcomes.begin(), result.outcomes.end(),
            [](const auto& outcome) { return outcome.status == renaming::Status::Done; });
        messages_.showMessage(
            kApplicationTitle,
            displayText(platform::fillIn(
                tr("Dans « %1 », %n fichier(s) a (ont) retrouvé son (leur) ancien nom.", nullptr,
                   static_cast<int>(renamedBack))
                    .toStdString(),
                {platform::escapedName(run.directory)})));
    }
    rereadAndReport(run.directory, std::move(result.renames), std::move(result.outcomes));
}

QString TFormTobrelk::identityUncheckedText() {
    return tr(
        "Ce système de fichiers ne permet pas de vérifier l'identité des fichiers\u00a0: "
        "ils sont reconnus à leur nom et à leur taille.");
}

void TFormTobrelk::giveStartNumberBack(const renaming::PerformedRun& run) {
    // A number typed since the run is the user's and stays.
    if (run.kind == renaming::RunKind::Numbering &&
        spinNbreDepart->text() == QString::number(run.startAfter)) {
        spinNbreDepart->setValue(run.startBefore);
    }
}

void TFormTobrelk::recordForUndo(renaming::PerformedRun run) {
    runHistory_.record(std::move(run));
    mnuAnnuler->setEnabled(runHistory_.last().has_value());
}

}  // namespace tobrelk::window
