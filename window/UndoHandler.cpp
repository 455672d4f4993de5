#include <utility>

#include <QAction>

#include "UTobrelk.h"
#include "renaming/BatchRun.h"
#include "renaming/FailureReport.h"

namespace tobrelk::window {

void TFormTobrelk::mnuAnnulerClick(QObject*) {
    if (lastRunUndo_.renames.empty()) return;
    // The run's names are bare names of its own directory, which need not be the one shown
    // any more; re-reading the file list comes back to that one.
    fileSystem_.changeDirectory(lastRunUndo_.directory);
    const renaming::Undo undo = std::move(lastRunUndo_);
    rememberForUndo({});
    const auto result = renaming::renameBatch(fileSystem_, undo.renames);
    rereadAndReport(renaming::failureReport(undo.renames, result.outcomes));
}

void TFormTobrelk::rememberForUndo(renaming::Undo undo) {
    lastRunUndo_ = std::move(undo);
    mnuAnnuler->setEnabled(!lastRunUndo_.renames.empty());
}

}  // namespace tobrelk::window
