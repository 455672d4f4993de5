#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "platform/FileSystem.h"
#include "renaming/RenameList.h"
#include "renaming/RunPreview.h"

namespace tobrelk::window {

// The rows of a preview: each entry's name, its new name and what will happen to it. Texts are
// made only for the rows in sight, so that 100 000 entries cost no more than their data.
class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { CurrentName, NewName, Outcome, ColumnCount };

    // `notNumbered`: the entries after those of `renames`, which the numbers do not reach.
    PreviewModel(renaming::RenameList renames, std::vector<platform::FileName> notNumbered,
                 renaming::RunPreview preview, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const renaming::RunPreview& preview() const { return preview_; }
    bool fails(int row) const;

  private:
    std::string_view nameAt(int row) const;
    // The entry's new name; none for an entry the numbers do not reach.
    renaming::RenameList::View renameAt(int row) const;

    renaming::RenameList renames_;
    std::vector<platform::FileName> notNumbered_;
    renaming::RunPreview preview_;
};

}  // namespace tobrelk::window
