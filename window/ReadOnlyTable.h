#pragma once

#include <QString>

class QTableView;

namespace tobrelk::window {

// A table the user reads and moves through by rows, one chosen at a time: named `accessibleName`
// for screen readers, Tab leaving it for the dialog's buttons, long texts elided in the middle.
void makeReadOnlyTable(QTableView& table, const QString& accessibleName);

}  // namespace tobrelk::window
