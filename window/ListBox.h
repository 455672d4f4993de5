#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractListModel>

#include "processing/Marking.h"
#include "views/UniformListView.h"

namespace tobrelk::window {

// The processing list's entries: texts kept as bytes, duplicates allowed.
class ProcessingListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<std::string>& entries() const { return entries_; }
    void append(std::vector<std::string> entries);
    // Appends the names whose mark is on, copied straight into the list.
    void appendMarked(const std::vector<std::string>& names, const processing::Marks& marks);
    void removeAt(int row);
    void clear();
    // Puts entries[order[i]] at place i for every i.
    void reorder(const std::vector<std::uint32_t>& order);
    // Replaces all entries at once.
    void assign(std::vector<std::string> entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::vector<std::string> entries_;
};

// The processing list control: single selection; its current index is the selected entry,
// -1 when none is. It shows a model that its owner made.
class TListBox : public UniformListView {
    Q_OBJECT
  public:
    TListBox(ProcessingListModel& items, QWidget* parent);

    ProcessingListModel& items() { return items_; }
    const std::vector<std::string>& entries() const { return items_.entries(); }
    int count() const { return static_cast<int>(items_.entries().size()); }
    int itemIndex() const;
    void setItemIndex(int row);

  private:
    ProcessingListModel& items_;
};

}  // namespace tobrelk::window
