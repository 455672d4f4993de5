#include <utility>

#include <QAction>

#include "RenameProgress.h"
#include "UTobrelk.h"

namespace tobrelk::window {

void TFormTobrelk::mnuAnnulerClick(QObject*) {
    if (runHistory_.last()) undoLastRun();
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
    rereadAndReport(run.directory, std::move(result.renames), std::move(result.outcomes));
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
