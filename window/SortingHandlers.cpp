/*
 * Puts the processing list in another order: a function of ListOrder works out the order from the
 * entries or from their number, and ListBox1->reorder applies it. The orders by date taken and by
 * album go through readEntriesAside, which reads with a progress display while the window keeps
 * answering, and they are dropped when the list changed meanwhile. The other orders are worked out
 * and applied within the handler itself.
 */
#include <optional>
#include <string>
#include <vector>

#include "RenameProgress.h"
#include "UTobrelk.h"
#include "processing/ListOrder.h"

namespace tobrelk::window {

void TFormTobrelk::mnuTriNomClick(QObject*) {
    ListBox1->reorder(processing::orderByName(ListBox1->entries(), fileSystem_));
}

// False means that what `read` found belongs to a list that has since changed: an order of three
// entries, say, does not fit the four there after a drop. The caller must then discard it.
bool TFormTobrelk::readEntriesAside(
    const std::function<void(const std::vector<std::string>& entries,
                             const renaming::StepCallback& steps)>& read) {
    RenameProgress progress(this, progressClock_, ProgressOf::Reading);
    // A file that is slow to read (a stalled network mount) must not freeze the window. The
    // window takes events meanwhile (a drop of files from outside among them): the reading
    // works on a copy of the entries, and what it finds holds only for a list still the same.
    const std::vector<std::string> entries = ListBox1->entries();
    progress.runAside([&](const renaming::StepCallback& steps) { read(entries, steps); });
    // Compared by content, so a list changed and then put back as it was counts as the same.
    return ListBox1->entries() == entries;
}

void TFormTobrelk::mnuTriPriseDeVueClick(QObject*) {
    std::optional<processing::DateTakenOrder> sorted;
    const bool read = readEntriesAside([&](const auto& entries, const auto& steps) {
        sorted = processing::orderByDateTaken(entries, fileSystem_, steps);
    });
    // `sorted` is filled from inside the reading and stays empty when that ends without giving an
    // order.
    if (!read || !sorted) return;
    ListBox1->reorder(sorted->order);
    const auto undated = static_cast<int>(sorted->withoutDate);
    // Shown after the reorder: clearNote answers resets, insertions and removals in the list's
    // model, and any of these would wipe a note set earlier.
    showNote(tr("%Ln sans date", nullptr, undated),
             tr("%Ln fichier(s) sans date de prise de vue, placé(s) par date de "
                "modification",
                nullptr, undated));
}

void TFormTobrelk::mnuTriAlbumClick(QObject*) {
    std::optional<processing::AlbumTrackOrder> sorted;
    const bool read = readEntriesAside([&](const auto& entries, const auto& steps) {
        sorted = processing::orderByAlbumAndTrack(entries, fileSystem_, steps);
    });
    if (!read || !sorted) return;
    ListBox1->reorder(sorted->order);
    const auto untagged = static_cast<int>(sorted->withoutTags);
    showNote(tr("%Ln sans album ni piste", nullptr, untagged),
             tr("%Ln fichier(s) sans album ni numéro de piste, placé(s) après les morceaux",
                nullptr, untagged));
}

void TFormTobrelk::mnuTriModificationClick(QObject*) {
    ListBox1->reorder(processing::orderByModification(ListBox1->entries(), fileSystem_));
}

void TFormTobrelk::mnuTriTailleClick(QObject*) {
    ListBox1->reorder(processing::orderBySize(ListBox1->entries(), fileSystem_));
}

void TFormTobrelk::mnuInverserClick(QObject*) {
    ListBox1->reorder(processing::reversedOrder(ListBox1->entries().size()));
}

void TFormTobrelk::moveSelectedEntries(int places) {
    ListBox1->reorder(processing::orderShiftingEntries(ListBox1->entries().size(),
                                                       ListBox1->selectedRows(), places));
}

void TFormTobrelk::dropEntries(const std::vector<std::uint32_t>& moved, std::size_t before) {
    ListBox1->reorder(processing::orderMovingEntries(ListBox1->entries().size(), moved, before));
}

}  // namespace tobrelk::window
