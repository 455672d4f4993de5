/*
 * Holds the processing list's entries in a Qt model and shows them in a view where they can be
 * selected, dragged and put in a new order. A drag carries only row numbers and the model they
 * come from; a drop on that same model is checked and announced by entriesDropped, and the entries
 * stay put until the view's reorder is called. That call goes through a model reset, which wipes
 * the selection and the current row, so the view saves both first and sets them again at their new
 * places.
 */
#include "ListBox.h"

#include <algorithm>

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

#include "ErrorReport.h"

namespace tobrelk::window {
namespace {

const QString kDraggedEntriesFormat = QStringLiteral("application/x-tobrelk-entries");

// What a drag of entries carries: their places, and the list they come from, so that only a
// drop on that same list, in this process, moves them.
class DraggedEntries : public QMimeData {
  public:
    DraggedEntries(const ProcessingListModel& from, std::vector<std::uint32_t> places)
        : from_(from), places_(std::move(places)) {
        setData(kDraggedEntriesFormat, {});
    }
    const ProcessingListModel& from() const { return from_; }
    const std::vector<std::uint32_t>& places() const { return places_; }

  private:
    const ProcessingListModel& from_;
    std::vector<std::uint32_t> places_;
};

// A null result covers data of another kind, data from another process, which does not arrive as
// this class, and a drag from another list.
const DraggedEntries* draggedFrom(const QMimeData* data, const ProcessingListModel& list) {
    const auto* dragged = dynamic_cast<const DraggedEntries*>(data);
    return dragged && &dragged->from() == &list ? dragged : nullptr;
}

}  // namespace

void ProcessingListModel::append(std::vector<std::string> entries) {
    // beginInsertRows takes the last row inclusively: 2 entries added to 3 give rows 3 to 4, while
    // an empty insertion would give 3 to 2.
    if (entries.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()),
                    std::make_move_iterator(entries.end()));
    endInsertRows();
}

void ProcessingListModel::appendMarked(const std::vector<std::string>& names,
                                       const processing::Marks& marks) {
    // The rows must be announced before they exist, so the marks are counted first; the count has
    // to equal what appendMarkedNames adds.
    const auto count = static_cast<int>(processing::markedCount(marks));
    if (count == 0) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + count - 1);
    processing::appendMarkedNames(names, marks, entries_);
    endInsertRows();
}

void ProcessingListModel::clear() {
    assign({});
}

// Each index may occur once at most, since its text is moved out, and must lie below the entry
// count. With entries a, b, c the order {2, 0} leaves c, a.
void ProcessingListModel::reorder(const std::vector<std::uint32_t>& order) {
    // Written in order into a new vector: moving entries around cycles in place jumps about
    // memory twice as often.
    std::vector<std::string> ordered;
    ordered.reserve(entries_.size());
    for (const std::uint32_t index : order) ordered.push_back(std::move(entries_[index]));
    assign(std::move(ordered));
}

void ProcessingListModel::assign(std::vector<std::string> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int ProcessingListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ProcessingListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        return displayName(entries_[static_cast<std::size_t>(index.row())]);
    }
    return {};
}

Qt::ItemFlags ProcessingListModel::flags(const QModelIndex& index) const {
    // Drops go between entries, never onto one.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList ProcessingListModel::mimeTypes() const {
    return {kDraggedEntriesFormat};
}

QMimeData* ProcessingListModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<std::uint32_t> places;
    places.reserve(static_cast<std::size_t>(indexes.size()));
    for (const QModelIndex& index : indexes)
        places.push_back(static_cast<std::uint32_t>(index.row()));
    // dropMimeData checks only the last place against the entry count, and entriesDropped promises
    // ascending places; both rest on this sort.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return new DraggedEntries(*this, std::move(places));
}

Qt::DropActions ProcessingListModel::supportedDragActions() const {
    return Qt::MoveAction;
}

Qt::DropActions ProcessingListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

bool ProcessingListModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                          const QModelIndex&) const {
    return action == Qt::MoveAction && draggedFrom(data, *this);
}

bool ProcessingListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                       int column, const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    const auto& moved = draggedFrom(data, *this)->places();
    // A drag outlives no change of the list, but places beyond its end would move nothing.
    if (moved.empty() || moved.back() >= entries_.size()) return false;
    // Qt reports a drop on an entry as a valid parent, taken here as the place before that entry.
    // Row -1 without a parent means the end: with 5 entries, 5 is sent.
    const int before = parent.isValid() ? parent.row() : row;
    emit entriesDropped(moved, before < 0 ? entries_.size() : static_cast<std::size_t>(before));
    return true;
}

TListBox::TListBox(ProcessingListModel& items, QWidget* parent)
    : UniformListView(parent), items_(items) {
    setModel(&items_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    // The model moves the entries at the drop and removes none when the drag ends, so that the
    // view's own removal of the dragged rows finds nothing to do.
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

int TListBox::itemIndex() const {
    const QModelIndex current = currentIndex();
    // Ctrl with a click can deselect a row and leave it current, so being current is not enough.
    return current.isValid() && selectionModel()->isSelected(current) ? current.row() : -1;
}

void TListBox::setItemIndex(int row) {
    if (row < 0) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(items_.index(row), QItemSelectionModel::ClearAndSelect);
}

std::vector<std::uint32_t> TListBox::selectedRows() const {
    std::vector<std::uint32_t> rows;
    // Range by range: a list of 100 000 selected entries is one range, not 100 000 indexes.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(static_cast<std::uint32_t>(row));
        }
    }
    // The ranges need not come in row order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TListBox::reorder(const std::vector<std::uint32_t>& order) {
    const std::vector<std::uint32_t> selected = selectedRows();
    const int current = currentIndex().row();
    constexpr std::uint32_t kLeftOut = UINT32_MAX;
    // The inverse of `order`, from old row to new place. For 4 entries and the order {2, 0, 3} it
    // holds 1, kLeftOut, 0, 2: selected rows 0 and 2 become places 1 and 0, and row 1, left out,
    // loses its selection.
    std::vector<std::uint32_t> placeOf(items_.entries().size(), kLeftOut);
    for (std::uint32_t place = 0; place < order.size(); ++place) placeOf[order[place]] = place;
    items_.reorder(order);
    std::vector<std::uint32_t> places;
    places.reserve(selected.size());
    for (const std::uint32_t row : selected) {
        if (placeOf[row] != kLeftOut) places.push_back(placeOf[row]);
    }
    std::sort(places.begin(), places.end());
    // One range per run of neighbours, as the selection model keeps them.
    QItemSelection selection;
    // Places 0, 1, 2, 5 give the ranges 0 to 2 and 5 to 5; `first` then jumps past the run.
    for (std::size_t first = 0; first < places.size();) {
        std::size_t last = first;
        while (last + 1 < places.size() && places[last + 1] == places[last] + 1) ++last;
        selection.select(items_.index(static_cast<int>(places[first])),
                         items_.index(static_cast<int>(places[last])));
        first = last + 1;
    }
    // `current` is -1 when there was no current row. NoUpdate keeps a current row that was not
    // selected from becoming so; if its entry was dropped, no row is made current here.
    if (current >= 0 && placeOf[static_cast<std::size_t>(current)] != kLeftOut) {
        selectionModel()->setCurrentIndex(
            items_.index(static_cast<int>(placeOf[static_cast<std::size_t>(current)])),
            QItemSelectionModel::NoUpdate);
    }
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TListBox::dragMoveEvent(QDragMoveEvent* event) {
    // The base class runs first, since its verdict on the event and its drop indicator position
    // are read below.
    UniformListView::dragMoveEvent(event);
    if (!event->isAccepted()) {
        showDropPlace(-1);
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    switch (dropIndicatorPosition()) {
        // A drop on an entry counts as before it, as in dropMimeData; below row 2 means place 3.
        case AboveItem:
        case OnItem:
            showDropPlace(index.row());
            break;
        case BelowItem:
            showDropPlace(index.row() + 1);
            break;
        case OnViewport:
            showDropPlace(count());
            break;
    }
}

void TListBox::dragLeaveEvent(QDragLeaveEvent* event) {
    UniformListView::dragLeaveEvent(event);
    showDropPlace(-1);
}

void TListBox::dropEvent(QDropEvent* event) {
    UniformListView::dropEvent(event);
    // A drop ends the drag without a leave event, so the line is removed here too.
    showDropPlace(-1);
}

void TListBox::showDropPlace(int place) {
    if (place == dropPlace_) return;
    dropPlace_ = place;
    viewport()->update();
}

void TListBox::paintEvent(QPaintEvent* event) {
    UniformListView::paintEvent(event);
    if (dropPlace_ < 0) return;
    QPainter painter(viewport());
    // Place times row height, less the scrolled distance: place 3 with rows of 20 pixels, scrolled
    // by 30, lies at 30. The clamp keeps the 2-pixel line in view at both ends, so that place 0 at
    // the top is drawn at 1 rather than half cut off.
    const int y =
        std::clamp(dropPlace_ * rowHeight() - verticalOffset(), 1, viewport()->height() - 1);
    painter.setPen(QPen(palette().color(QPalette::Text), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

}  // namespace tobrelk::window
