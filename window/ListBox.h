#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractListModel>

#include "processing/Marking.h"
#include "views/UniformListView.h"

namespace tobrelk::window {

// The processing list's entries: texts kept as bytes, duplicates allowed. Entries dragged
// within the list move there; it takes no other drop.
class ProcessingListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& entries() const { return entries_; }
    void append(std::vector<std::string> entries);
    // Appends the names whose mark is on, copied straight into the list.
    void appendMarked(const std::vector<std::string>& names, const processing::Marks& marks);
    void clear();
    // Puts entries[order[i]] at place i for every i; an entry `order` leaves out is dropped.
    void reorder(const std::vector<std::uint32_t>& order);
    // Replaces all entries at once.
    void assign(std::vector<std::string> entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Entries dragged from this list, dropped before place `row` (-1 for the end), raise
    // entriesDropped; the list itself stays as it is until its owner reorders it.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

  signals:
    // The entries at the places `moved` (ascending) were dropped before the entry at place
    // `before` (the count for the end).
    void entriesDropped(const std::vector<std::uint32_t>& moved, std::size_t before);

  private:
    std::vector<std::string> entries_;
};

// The processing list control: extended selection (Shift and Ctrl with a click or the arrows);
// the selected entries can be dragged to another place of the list. It shows a model that its
// owner made.
class TListBox : public UniformListView {
    Q_OBJECT
  public:
    TListBox(ProcessingListModel& items, QWidget* parent);

    ProcessingListModel& items() { return items_; }
    const std::vector<std::string>& entries() const { return items_.entries(); }
    int count() const { return static_cast<int>(items_.entries().size()); }
    // The current entry while it is selected, else -1.
    int itemIndex() const;
    // Makes the entry current and the only one selected; -1 selects none.
    void setItemIndex(int row);
    // The places of the selected entries, ascending.
    std::vector<std::uint32_t> selectedRows() const;
    // Puts the entries in `order` as the model's reorder does; the entries selected and the
    // current one stay so at their new places.
    void reorder(const std::vector<std::uint32_t>& order);

  protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Shows a line before the entry at `place` where a drop would put the entries, or none
    // for -1.
    void showDropPlace(int place);

    ProcessingListModel& items_;
    int dropPlace_ = -1;
};

}  // namespace tobrelk::window
