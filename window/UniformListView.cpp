/*
 * Shows a list whose rows share one height, so that a row's place comes from a multiplication and
 * the row at a point from a division, without a layout kept per row. The height is measured on the
 * first row, cached in rowHeight_, and put back to 0 when the contents, the font or the style
 * change, so that the next use measures again. Geometry, hit tests, selection by rectangle and
 * painting combine that height with the vertical scroll bar's value, which counts pixels.
 */
#include "UniformListView.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "UniformListAccessible.h"

namespace tobrelk::window {

UniformListView::UniformListView(QWidget* parent) : QAbstractItemView(parent) {
    // Rows are exactly as wide as the viewport and horizontalOffset() stays 0, so there is nothing
    // to scroll sideways; a name too long loses its middle instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    describeUniformListsAccessibly();
}

void UniformListView::setModel(QAbstractItemModel* model) {
    QAbstractItemView::setModel(model);
    for (const auto signal :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(model, signal, this, &UniformListView::contentsChanged);
    }
    connect(model, &QAbstractItemModel::modelReset, this, &UniformListView::contentsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &UniformListView::contentsChanged);
}

int UniformListView::rowCount() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

// Measured on first use, 0 standing for "not measured". An empty list goes by the font's height
// until rows arrive and contentsChanged() discards it.
int UniformListView::rowHeight() const {
    if (rowHeight_ == 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex sample =
            rowCount() > 0 ? model()->index(0, 0, rootIndex()) : QModelIndex();
        const int hint =
            sample.isValid() ? itemDelegateForIndex(sample)->sizeHint(option, sample).height() : 0;
        // The 1 keeps the divisions by the row height elsewhere from dividing by zero.
        rowHeight_ = std::max({hint, fontMetrics().height(), 1});
    }
    return rowHeight_;
}

// Whole rows only: a viewport of 205 pixels with rows of 20 gives 10. At least 1, so that the page
// keys still move in a very low window.
int UniformListView::rowsPerPage() const {
    return std::max(1, viewport()->height() / rowHeight());
}

// In viewport coordinates, so it may lie outside what is in sight: with rows of 20 and the bar at
// 100, row 12 starts at 140 and row 3 at -40.
QRect UniformListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    return {0, index.row() * rowHeight() - verticalOffset(), viewport()->width(), rowHeight()};
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int top = index.row() * rowHeight();
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
        case PositionAtTop:
            bar->setValue(top);
            break;
        case PositionAtBottom:
            bar->setValue(top + rowHeight() - height);
            break;
        case PositionAtCenter:
            bar->setValue(top - (height - rowHeight()) / 2);
            break;
        // Scrolls as little as possible. With rows of 20, a viewport of 200 and the bar at 100,
        // row 3 moves the bar to 60, row 15 moves it to 120, and row 8 leaves it alone.
        case EnsureVisible:
            if (top < bar->value()) {
                bar->setValue(top);
            } else if (top + rowHeight() > bar->value() + height) {
                bar->setValue(top + rowHeight() - height);
            }
            break;
    }
}

// The inverse of visualRect(); the empty space below the last row gives an invalid index.
QModelIndex UniformListView::indexAt(const QPoint& point) const {
    if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0) return {};
    const int row = (point.y() + verticalOffset()) / rowHeight();
    return row < rowCount() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rowCount();
    if (count == 0) return {};
    const QModelIndex current = currentIndex();
    // Without a current entry, whatever the key, the cursor starts on the first row.
    if (!current.isValid()) return model()->index(0, 0, rootIndex());
    int row = current.row();
    switch (action) {
        case MoveUp:
        case MovePrevious:
            --row;
            break;
        case MoveDown:
        case MoveNext:
            ++row;
            break;
        case MovePageUp:
            row -= rowsPerPage();
            break;
        case MovePageDown:
            row += rowsPerPage();
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = count - 1;
            break;
        case MoveLeft:
        case MoveRight:
            break;
    }
    // A move past an end stops there: page down from row 95 of 100, at 10 rows a page, aims at 105
    // and lands on 99.
    return model()->index(std::clamp(row, 0, count - 1), 0, rootIndex());
}

int UniformListView::horizontalOffset() const {
    return 0;
}

int UniformListView::verticalOffset() const {
    return verticalScrollBar()->value();
}

bool UniformListView::isIndexHidden(const QModelIndex&) const {
    return false;
}

// Takes every row the rectangle touches, whatever its horizontal extent: from 30 to 69, unscrolled
// with rows of 20, that is rows 1 to 3. A drag upwards gives a rectangle of negative height, hence
// normalized().
void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int count = rowCount();
    const QRect area = rect.normalized();
    const int first = std::max(0, (area.top() + verticalOffset()) / rowHeight());
    const int last = std::min(count - 1, (area.bottom() + verticalOffset()) / rowHeight());
    if (first > last) {
        // No row was touched, but the command still has to run, since it may ask to clear the
        // earlier selection.
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(
        QItemSelection(model()->index(first, 0, rootIndex()), model()->index(last, 0, rootIndex())),
        command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex()) continue;
        // The first and last rows of a range span those between, so the cost grows with the ranges
        // and not with the rows selected.
        const QRect top = visualRect(model()->index(range.top(), 0, rootIndex()));
        const QRect bottom = visualRect(model()->index(range.bottom(), 0, rootIndex()));
        region += (top | bottom).intersected(viewport()->rect());
    }
    return region;
}

void UniformListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(rowHeight());
    bar->setPageStep(viewport()->height());
    // The largest value puts the last row at the bottom edge: 100 rows of 20 in a viewport of 200
    // give 1800. A list that fits gives 0.
    bar->setRange(0, std::max(0, rowCount() * rowHeight() - viewport()->height()));
    QAbstractItemView::updateGeometries();
}

void UniformListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int count = rowCount();
    // Only rows meeting the area to repaint are drawn, so the length of the list does not matter.
    const int first = std::max(0, (area.top() + verticalOffset()) / rowHeight());
    const int last = std::min(count - 1, (area.bottom() + verticalOffset()) / rowHeight());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State base = option.state;
    const QModelIndex current = currentIndex();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = visualRect(index);
        // Starts afresh for each row, or one row's selection and focus flags would carry over to
        // the next.
        option.state = base;
        if (isRowSelected(row)) option.state |= QStyle::State_Selected;
        if (index == current && hasFocus()) option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool UniformListView::isRowSelected(int row) const {
    return selectionModel()->isRowSelected(row, rootIndex());
}

void UniformListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
    // Qt would look up the place of every changed row; a repaint of what is in sight is all
    // a change of many rows needs.
    if (topLeft == bottomRight) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    } else {
        viewport()->update();
    }
}

void UniformListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    // Screen readers follow the entry the keyboard is on.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // The child number is the row, counted from 0.
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

void UniformListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Must come before updateGeometries(), which would otherwise compute the scroll range from
        // the old height.
        rowHeight_ = 0;
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

void UniformListView::contentsChanged() {
    // The first entry may bring a decoration that sets the height.
    rowHeight_ = 0;
    updateGeometries();
    viewport()->update();
}

}  // namespace tobrelk::window
