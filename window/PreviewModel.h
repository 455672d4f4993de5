#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "platform/FileSystem.h"
#include "renaming/Rename.h"
#include "renaming/RunPreview.h"

namespace tobrelk::window {

// The rows of a preview: each entry's name, its new name and what will happen to it. Texts are
// made only for the rows in sight, so that 100 000 entries cost no more than their data.
class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { CurrentName, NewName, Outcome, ColumnCount };

    PreviewModel(std::vector<platform::FileName> entries, std::vector<renaming::Rename> renames,
                 renaming::RunPreview preview, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const renaming::RunPreview& preview() const { return preview_; }
    bool fails(int row) const;

  private:
    // The entry's rename; none for an entry the numbers do not reach.
    const renaming::Rename& renameAt(int row) const;

    std::vector<platform::FileName> entries_;
    std::vector<renaming::Rename> renames_;
    renaming::RunPreview preview_;
};

}  // namespace tobrelk::window
