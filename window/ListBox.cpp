#include "ListBox.h"

#include "ErrorReport.h"

namespace tobrelk::window {

void ProcessingListModel::append(std::vector<std::string> entries) {
    if (entries.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()),
                    std::make_move_iterator(entries.end()));
    endInsertRows();
}

void ProcessingListModel::appendMarked(const std::vector<std::string>& names,
                                       const processing::Marks& marks) {
    const auto count = static_cast<int>(processing::markedCount(marks));
    if (count == 0) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + count - 1);
    processing::appendMarkedNames(names, marks, entries_);
    endInsertRows();
}

void ProcessingListModel::removeAt(int row) {
    beginRemoveRows({}, row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
}

void ProcessingListModel::clear() {
    assign({});
}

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

TListBox::TListBox(ProcessingListModel& items, QWidget* parent)
    : UniformListView(parent), items_(items) {
    setModel(&items_);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int TListBox::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::setItemIndex(int row) {
    if (row < 0) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(items_.index(row), QItemSelectionModel::ClearAndSelect);
}

}  // namespace tobrelk::window
