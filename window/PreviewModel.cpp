/*
 * Serves a finished run preview to a table view from three pieces moved in at construction: the
 * renames, the names after them, and one outcome per row. Rows below the number of renames read
 * the first list; later rows read the second, once that number is subtracted. The outcomes alone
 * set the row count, so there must not be more of them than names in the two lists together. The
 * data stays as built, so no change signal is needed.
 */
#include "PreviewModel.h"

#include <utility>

#include "ErrorReport.h"
#include "PreviewRows.h"

namespace tobrelk::window {

PreviewModel::PreviewModel(renaming::RenameList renames,
                           std::vector<platform::FileName> notNumbered,
                           renaming::RunPreview preview, QObject* parent)
    : QAbstractTableModel(parent),
      renames_(std::move(renames)),
      notNumbered_(std::move(notNumbered)),
      preview_(std::move(preview)) {}

int PreviewModel::rowCount(const QModelIndex& parent) const {
    // A valid parent asks for rows beneath a cell, and a table has none.
    return parent.isValid() ? 0 : static_cast<int>(preview_.outcomes.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

bool PreviewModel::fails(int row) const {
    return preview_.outcomes[static_cast<std::size_t>(row)].status != renaming::Status::Done;
}

std::string_view PreviewModel::nameAt(int row) const {
    const auto i = static_cast<std::size_t>(row);
    // With 3 renames and 2 other names, row 4 reads notNumbered_[1].
    return i < renames_.size() ? renames_[i].from : notNumbered_[i - renames_.size()];
}

renaming::RenameList::View PreviewModel::renameAt(int row) const {
    const auto i = static_cast<std::size_t>(row);
    // The empty view lets data() ask for the new name and the outcome of a row past the renames
    // without a case of its own.
    return i < renames_.size() ? renames_[i] : renaming::RenameList::View{};
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            switch (index.column()) {
                case CurrentName:
                    return displayName(nameAt(row));
                case NewName:
                    return displayName(renameAt(row).to);
                case Outcome:
                    return displayText(renaming::predictedOutcome(
                        renameAt(row), preview_.outcomes[static_cast<std::size_t>(row)]));
                default:
                    return {};
            }
        case Qt::ForegroundRole:
            // The column is not looked at, so a failing row is coloured across its whole width,
            // while the sign below goes to the outcome's cell.
            return fails(row) ? QVariant(kFailureColour) : QVariant();
        case Qt::DecorationRole:
            if (index.column() != Outcome || !fails(row)) return {};
            return warningSign();
        default:
            return {};
    }
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return previewColumnTitle(section, orientation, role);
}

}  // namespace tobrelk::window
