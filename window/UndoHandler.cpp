#include <utility>

#include <QAction>

#include "UTobrelk.h"
#include "renaming/Undo.h"

namespace tobrelk::window {

void TFormTobrelk::mnuAnnulerClick(QObject*) {
    if (!runHistory_.last()) return;
    // The run's names are bare names of its own directory, which need not be the one shown
    // any more; re-reading the file list comes back to that one.
    fileSystem_.changeDirectory(runHistory_.last()->directory);
    const renaming::PerformedRun run = runHistory_.takeLast();
    mnuAnnuler->setEnabled(false);
    const renaming::PlannedRun undo = renaming::undoPlan(run);
    const auto result = renameWithProgress(undo.renames);
    renaming::PerformedRun left = renaming::leftToUndo(run, result);
    if (left.undoRenames.empty()) giveStartNumberBack(run);
    recordForUndo(std::move(left));
    rereadAndReport(undo.directory, undo.renames, result.outcomes);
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
