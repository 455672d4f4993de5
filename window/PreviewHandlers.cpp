/*
 * Shows what a planned run would do and, if the user agrees, starts the run by clicking its own
 * button. Both preview handlers share showPreview, which takes the plan as a member function and
 * the button that goes with it. The menu actions that need entries and the context menu asked for
 * without the mouse are handled here too.
 */
#include <utility>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include "PreviewDialog.h"
#include "UTobrelk.h"
#include "renaming/RunPreview.h"

namespace tobrelk::window {

void TFormTobrelk::mnuApercuNumeriqueClick(QObject*) {
    checkDigitsField();
    showPreview(&TFormTobrelk::plannedNumbering, Button3);
}

void TFormTobrelk::mnuApercuTexteClick(QObject*) {
    showPreview(&TFormTobrelk::plannedTextRun, Button2);
}

void TFormTobrelk::showPreview(renaming::PlannedRun (TFormTobrelk::*plan)() const,
                               QPushButton* runButton) {
    const std::vector<platform::FileName>& entries = ListBox1->entries();
    renaming::PlannedRun run = (this->*plan)();
    renaming::RunPreview preview = renaming::previewRun(
        run, entries.size(),
        [this, &directory = DirectoryListBox1->directory()](const platform::EntryVisitor& visit) {
            fileSystem_.visitEntries(directory, visit);
        });
    // The renames cover the first entries and the rest follow: 10 entries with 7 renames leave the
    // last 3. Taken before run.renames is moved into the dialog.
    std::vector<platform::FileName> notNumbered(
        entries.begin() + static_cast<std::ptrdiff_t>(run.renames.size()), entries.end());
    // The preview is gone before the run: its prediction would be stale behind the report.
    const bool renameChosen =
        PreviewDialog(std::move(run.renames), std::move(notNumbered), std::move(preview), this)
            .exec() == QDialog::Accepted;
    // The click takes the same path as the user's own, and does nothing while the button is
    // disabled.
    if (renameChosen) runButton->click();
}

void TFormTobrelk::offerEntryActions() {
    const bool entries = ListBox1->count() > 0;
    mnuApercuNumerique->setEnabled(entries);
    mnuApercuTexte->setEnabled(entries);
    mnuRegles->setEnabled(entries);
    mnuTrier->setEnabled(entries);
}

void TFormTobrelk::openContextMenuOfFocus() {
    QWidget* control = QApplication::focusWidget();
    if (control == nullptr) return;
    // The menu opens where the keyboard works: at the current row of a list.
    QPoint place = control->rect().center();
    if (const auto* view = qobject_cast<QAbstractItemView*>(control)) {
        const QRect current = view->visualRect(view->currentIndex());
        // visualRect speaks in viewport coordinates, the event in the control's. Without a valid
        // rectangle the centre of the control stays.
        if (current.isValid()) place = view->viewport()->mapTo(control, current.center());
    }
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place, control->mapToGlobal(place));
    QApplication::sendEvent(control, &request);
}

}  // namespace tobrelk::window
