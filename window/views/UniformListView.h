#pragma once

#include <utility>

#include <QAbstractItemView>

#include "RowImages.h"

class QPainter;

namespace tobrelk::window {

// A one-column list whose rows all have one height, so that a row's place is arithmetic:
// adding or replacing 100 000 entries costs the view nothing, and painting touches only the
// rows in sight. Names too long for the width are elided in the middle, keeping extensions.
class UniformListView : public QAbstractItemView {
    Q_OBJECT
  public:
    explicit UniformListView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    int rowHeight() const;
    // Whether the row shows as selected; by default, as the selection model says.
    virtual bool isRowSelected(int row) const;

  protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    int rowCount() const;
    // The first and last rows that a rectangle of the viewport touches; first > last for none.
    std::pair<int, int> rowsWithin(const QRect& area) const;
    int rowsPerPage() const;
    void contentsChanged();
    void paintRow(QPainter& painter, const QStyleOptionViewItem& option, int row) const;
    void drawRowContents(QPainter& painter, const QStyleOptionViewItem& option, const RowLook& look,
                         const QIcon& icon, const QRect& rect) const;

    mutable int rowHeight_ = 0;
    mutable bool heightFromEntry_ = false;
    mutable RowImages rowImages_;
};

}  // namespace tobrelk::window
