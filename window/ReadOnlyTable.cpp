/*
 * Sets up a table for reading by whole rows, with settings that do not depend on its model.
 */
#include "ReadOnlyTable.h"

#include <QTableView>

namespace tobrelk::window {

void makeReadOnlyTable(QTableView& table, const QString& accessibleName) {
    table.setObjectName(QStringLiteral("table"));
    table.setAccessibleName(accessibleName);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setTabKeyNavigation(false);
    // Each text stays on one line, so a long one is cut by the elision below.
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideMiddle);
}

}  // namespace tobrelk::window
