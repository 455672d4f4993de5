#include <algorithm>

#include <QLabel>

#include "RenameProgress.h"
#include "UTobrelk.h"
#include "processing/ListOrder.h"

namespace tobrelk::window {

void TFormTobrelk::mnuTriNomClick(QObject*) {
    reorderEntries(processing::orderByName(ListBox1->entries(), fileSystem_));
}

void TFormTobrelk::mnuTriPriseDeVueClick(QObject*) {
    RenameProgress progress(this, ProgressOf::ReadingDates);
    const auto sorted =
        processing::orderByDateTaken(ListBox1->entries(), fileSystem_, progress.steps());
    if (!sorted) return;
    reorderEntries(sorted->order);
    const auto undated = static_cast<int>(sorted->withoutDate);
    datesPanel_->setText(tr("%n sans date", nullptr, undated));
    datesPanel_->setToolTip(
        tr("%n fichier(s) sans date de prise de vue, placé(s) par date de "
           "modification",
           nullptr, undated));
}

void TFormTobrelk::mnuTriModificationClick(QObject*) {
    reorderEntries(processing::orderByModification(ListBox1->entries(), fileSystem_));
}

void TFormTobrelk::mnuTriTailleClick(QObject*) {
    reorderEntries(processing::orderBySize(ListBox1->entries(), fileSystem_));
}

void TFormTobrelk::mnuInverserClick(QObject*) {
    reorderEntries(processing::reversedOrder(ListBox1->entries().size()));
}

void TFormTobrelk::moveCurrentEntry(int places) {
    const int row = ListBox1->itemIndex();
    const int target = row + places;
    if (row < 0 || target < 0 || target >= ListBox1->count()) return;
    // Moving down one place is moving before the entry after the next.
    const int before = places < 0 ? target : target + 1;
    reorderEntries(processing::orderMovingEntries(ListBox1->entries().size(),
                                                  {static_cast<std::uint32_t>(row)},
                                                  static_cast<std::size_t>(before)));
}

void TFormTobrelk::reorderEntries(const std::vector<std::uint32_t>& order) {
    const int current = ListBox1->itemIndex();
    ListBox1->items().reorder(order);
    if (current < 0) return;
    const auto place = std::find(order.begin(), order.end(), static_cast<std::uint32_t>(current));
    ListBox1->setItemIndex(static_cast<int>(place - order.begin()));
}

}  // namespace tobrelk::window
