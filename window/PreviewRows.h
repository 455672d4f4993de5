#pragma once

#include <QColor>
#include <QIcon>
#include <QVariant>

class QAbstractItemModel;
class QTableView;

namespace tobrelk::window {

// What the previews' tables share. A row whose file will not be renamed as asked is marked by
// its text in a red dark enough to read on white, paired with the warning sign for those who
// see no red.
inline const QColor kFailureColour(0xb0, 0x00, 0x20);
QIcon warningSign();

// The titles of a preview's columns, in their order: each entry's name, its new name, and what
// will happen to it.
QVariant previewColumnTitle(int section, Qt::Orientation orientation, int role);

// Shows `model`'s rows in `table`, read only, with one height for every row, so that the view
// places rows by arithmetic and never measures 100 000 of them; the two names' columns are
// `nameCharacters` wide, the outcome's takes the rest.
void makePreviewTable(QTableView& table, QAbstractItemModel* model, int nameCharacters);

}  // namespace tobrelk::window
