/*
 * Handles the form's actions that delete, clear or sort the entries to process. Deleting and
 * sorting both hand the list a sequence to rearrange itself by.
 */
#include <QLineEdit>

#include "UTobrelk.h"
#include "processing/ListEditing.h"
#include "processing/NumericSort.h"

namespace tobrelk::window {

void TFormTobrelk::Button6Click(QObject*) {
    deleteSelectedEntries();
}

void TFormTobrelk::ListBox1DblClick(QObject*) {
    deleteSelectedEntries();
}

void TFormTobrelk::deleteSelectedEntries() {
    const std::vector<std::uint32_t> rows = ListBox1->selectedRows();
    if (rows.empty()) return;
    ListBox1->items().reorder(processing::entriesKept(ListBox1->entries().size(), rows));
    // Needs the count left after the deletion, so it must follow reorder().
    ListBox1->setItemIndex(
        processing::rowAfterDeletion(static_cast<int>(rows.front()), ListBox1->count()));
    showProcessingCount();
}

void TFormTobrelk::Button5Click(QObject*) {
    ListBox1->items().clear();
    eNbreChiffres->clear();
    eNbreFichiers->clear();
}

void TFormTobrelk::DirectoryListBox1Change(QObject*) {
    // Entries listed from the previous directory do not carry over to the new one.
    ListBox1->items().clear();
}

void TFormTobrelk::Button4Click(QObject*) {
    ListBox1->items().reorder(processing::valueOrder(ListBox1->entries()));
}

}  // namespace tobrelk::window
