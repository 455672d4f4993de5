#include <utility>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPushButton>

#include "PreviewDialog.h"
#include "UTobrelk.h"
#include "renaming/RunPreview.h"

namespace tobrelk::window {

void TFormTobrelk::mnuApercuNumeriqueClick(QObject*) {
    checkDigitsField();
    showPreview(plannedNumbering(), Button3);
}

void TFormTobrelk::mnuApercuTexteClick(QObject*) {
    showPreview(plannedTextRun(), Button2);
}

void TFormTobrelk::showPreview(renaming::PlannedRun run, QPushButton* runButton) {
    const std::vector<platform::FileName>& entries = ListBox1->entries();
    renaming::RunPreview preview = renaming::previewRun(
        run, entries.size(), [this, &run] { return fileSystem_.listEntries(run.directory); });
    std::vector<platform::FileName> notNumbered(
        entries.begin() + static_cast<std::ptrdiff_t>(run.renames.size()), entries.end());
    PreviewDialog dialog(std::move(run.renames), std::move(notNumbered), std::move(preview), this);
    connect(&dialog, &PreviewDialog::renameRequested, runButton, &QPushButton::click);
    dialog.exec();
}

void TFormTobrelk::offerPreviews() {
    const bool entries = ListBox1->count() > 0;
    mnuApercuNumerique->setEnabled(entries);
    mnuApercuTexte->setEnabled(entries);
}

void TFormTobrelk::openContextMenuOfFocus() {
    QWidget* control = QApplication::focusWidget();
    if (control == nullptr) return;
    // The menu opens where the keyboard works: at the current row of a list.
    QPoint place = control->rect().center();
    if (const auto* view = qobject_cast<QAbstractItemView*>(control)) {
        const QRect current = view->visualRect(view->currentIndex());
        if (current.isValid()) place = view->viewport()->mapTo(control, current.center());
    }
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place, control->mapToGlobal(place));
    QApplication::sendEvent(control, &request);
}

}  // namespace tobrelk::window
