#include <QLineEdit>

#include "UTobrelk.h"
#include "processing/ListEditing.h"
#include "processing/NumericSort.h"

namespace tobrelk::window {

void TFormTobrelk::Button6Click(QObject*) {
    deleteCurrentEntry();
}

void TFormTobrelk::ListBox1DblClick(QObject*) {
    deleteCurrentEntry();
}

void TFormTobrelk::deleteCurrentEntry() {
    const int row = ListBox1->itemIndex();
    if (row < 0) return;
    ListBox1->items().removeAt(row);
    ListBox1->setItemIndex(processing::rowAfterDeletion(row, ListBox1->count()));
    showProcessingCount();
}

void TFormTobrelk::Button5Click(QObject*) {
    ListBox1->items().clear();
    eNbreChiffres->clear();
    eNbreFichiers->clear();
}

void TFormTobrelk::DirectoryListBox1Change(QObject*) {
    ListBox1->items().clear();
}

void TFormTobrelk::Button4Click(QObject*) {
    ListBox1->items().reorder(processing::valueOrder(ListBox1->entries()));
}

}  // namespace tobrelk::window
