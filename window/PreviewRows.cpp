/*
 * Holds the look that preview tables share: their warning icon, their column titles and their
 * setup. The setup runs in a fixed order: read-only behaviour, row height, model, then column
 * widths, because a header has no columns to resize until the model gives it some.
 */
#include "PreviewRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include "ReadOnlyTable.h"

namespace tobrelk::window {

QIcon warningSign() {
    // Asked of the current style at each call, so a QApplication must exist by then.
    return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
}

QVariant previewColumnTitle(int section, Qt::Orientation orientation, int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // In the context of the first preview's model, whose titles these were.
    switch (section) {
        case 0:
            return QCoreApplication::translate("tobrelk::window::PreviewModel", "Nom actuel");
        case 1:
            return QCoreApplication::translate("tobrelk::window::PreviewModel", "Nouveau nom");
        case 2:
            return QCoreApplication::translate("tobrelk::window::PreviewModel", "Résultat");
        default:
            return {};
    }
}

void makePreviewTable(QTableView& table, QAbstractItemModel* model, int nameCharacters) {
    makeReadOnlyTable(
        table, QCoreApplication::translate("tobrelk::window::PreviewDialog", "Nouveaux noms"));
    QHeaderView* rows = table.verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // A font 14 pixels high gives rows of 20.
    rows->setDefaultSectionSize(table.fontMetrics().height() + 6);
    // Set after the rows' size, which the header would otherwise give each of 100 000 rows.
    table.setModel(model);
    QHeaderView* columns = table.horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    // With characters 7 pixels wide on average and 40 of them asked for, each name column gets 280
    // pixels; the user can still drag it.
    const int nameWidth = table.fontMetrics().averageCharWidth() * nameCharacters;
    columns->resizeSection(0, nameWidth);
    columns->resizeSection(1, nameWidth);
}

}  // namespace tobrelk::window
