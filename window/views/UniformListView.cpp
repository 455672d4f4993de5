/*
 * Lays out, paints and navigates a one-column list by multiplying and dividing with a single row
 * height. That height is measured when first needed and then kept, and the value of the vertical
 * scroll bar is the offset in pixels between the content and the viewport. Changes of rows, font
 * or style lead to updateGeometries, which derives the scroll range from the row count. A paint
 * event turns its rectangle into a span of rows and draws each one, by way of a kept image if the
 * background is plain and opaque.
 */
#include "UniformListView.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "UniformListAccessible.h"

namespace tobrelk::window {

UniformListView::UniformListView(QWidget* parent) : QAbstractItemView(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    describeUniformListsAccessibly();
}

void UniformListView::setModel(QAbstractItemModel* model) {
    // The base class connects to the model first. Slots run in the order they were connected, so
    // contentsChanged sees the view after the base class has handled the same signal.
    QAbstractItemView::setModel(model);
    connect(model, &QAbstractItemModel::rowsInserted, this, &UniformListView::contentsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &UniformListView::contentsChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &UniformListView::contentsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &UniformListView::contentsChanged);
}

// Answering 0 without a model lets geometry and painting run before one is set.
int UniformListView::rowCount() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int UniformListView::rowHeight() const {
    // Zero means not measured yet; a measured height is at least 1.
    if (rowHeight_ == 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex sample =
            rowCount() > 0 ? model()->index(0, 0, rootIndex()) : QModelIndex();
        const int hint =
            sample.isValid() ? itemDelegateForIndex(sample)->sizeHint(option, sample).height() : 0;
        // The first entry speaks for all rows. With a hint of 20 and a font height of 16 the rows
        // are 20 high; an empty list has no hint and gets 16. The lower bound of 1 keeps the
        // divisions by the row height valid.
        rowHeight_ = std::max({hint, fontMetrics().height(), 1});
        heightFromEntry_ = sample.isValid();
    }
    return rowHeight_;
}

std::pair<int, int> UniformListView::rowsWithin(const QRect& area) const {
    // With rows 20 high and an offset of 30, an area from 0 to 99 gives 30 / 20 = 1 and 129 / 20 =
    // 6. QRect::bottom() is the last pixel inside, so an area ending at a row's edge does not take
    // in the next row. In an empty list last is -1, which puts it before first.
    const int first = std::max(0, (area.top() + verticalOffset()) / rowHeight());
    const int last = std::min(rowCount() - 1, (area.bottom() + verticalOffset()) / rowHeight());
    return {first, last};
}

int UniformListView::rowsPerPage() const {
    // Only whole rows count, but at least one, so that the page keys still move in a viewport
    // lower than a row.
    return std::max(1, viewport()->height() / rowHeight());
}

QRect UniformListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex()) return {};
    // The result is not cut to the viewport: a row scrolled out above has a negative top, and
    // callers test for visibility themselves.
    return {0, index.row() * rowHeight() - verticalOffset(), viewport()->width(), rowHeight()};
}

void UniformListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) return;
    const int top = index.row() * rowHeight();
    const int height = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    // The scroll bar clamps what it is given, so targets beyond either end need no check here. For
    // row 10 at height 20 in a viewport of 100, the values are 200 at the top, 120 at the bottom
    // and 160 in the centre.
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
        // Moves as little as possible: a row already fully in sight leaves the position alone.
        case EnsureVisible:
            if (top < bar->value()) {
                bar->setValue(top);
            } else if (top + rowHeight() > bar->value() + height) {
                bar->setValue(top + rowHeight() - height);
            }
            break;
    }
}

QModelIndex UniformListView::indexAt(const QPoint& point) const {
    // A negative y must be refused here, because integer division rounds towards zero: at offset
    // 0, -5 / 20 would name row 0.
    if (point.x() < 0 || point.x() >= viewport()->width() || point.y() < 0) return {};
    const int row = (point.y() + verticalOffset()) / rowHeight();
    return row < rowCount() ? model()->index(row, 0, rootIndex()) : QModelIndex();
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rowCount();
    if (count == 0) return {};
    const QModelIndex current = currentIndex();
    // Without a current entry, any movement key starts at the first row.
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
    // Movement stops at the ends and does not wrap: a page of 10 down from row 95 of 100 asks for
    // 105 and gets 99.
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

void UniformListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    // A drag up or to the left gives a rectangle of negative size, hence the normalizing. Only its
    // vertical extent counts, as rows are selected whole.
    const auto [first, last] = rowsWithin(rect.normalized());
    if (first > last) {
        // The command is passed on even with nothing to select, because it may carry a flag that
        // clears the earlier selection.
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
        // Rows lie one below the other without gaps, so uniting the first and last rectangles
        // covers the whole range without visiting the rows between.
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
    // The range is in pixels: 100 rows of 20 in a viewport of 250 give 0 to 1750, where the last
    // row ends at the viewport's lower edge. If rows were removed, the new range also pulls the
    // scroll position back within it.
    bar->setRange(0, std::max(0, rowCount() * rowHeight() - viewport()->height()));
    QAbstractItemView::updateGeometries();
}

void UniformListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const auto [first, last] = rowsWithin(event->rect());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    for (int row = first; row <= last; ++row) paintRow(painter, option, row);
}

void UniformListView::paintRow(QPainter& painter, const QStyleOptionViewItem& option,
                               int row) const {
    const QModelIndex index = model()->index(row, 0, rootIndex());
    const QRect rect = visualRect(index);
    const bool selected = isRowSelected(row);
    // The colours of the group go into the look below, so a row in an inactive window gets its own
    // image wherever they differ.
    const QPalette::ColorGroup group =
        isEnabled() ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive)
                    : QPalette::Disabled;
    const QBrush background =
        selected ? option.palette.brush(group, QPalette::Highlight)
                 : viewport()->palette().brush(group, viewport()->backgroundRole());
    const QVariant decoration = index.data(Qt::DecorationRole);
    const QIcon icon = decoration.canConvert<QIcon>() ? decoration.value<QIcon>() : QIcon();
    // Whatever drawRowContents takes from the entry must be in the look. A property drawn but left
    // out here would show an outdated image after it changed.
    const RowLook look{
        index.data(Qt::DisplayRole).toString(),
        icon.cacheKey(),
        rect.size(),
        background.color().rgba(),
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text).rgba(),
        selected};
    // Capturing by reference is sound because imageOf calls the function before it returns and
    // does not keep it. The area starts at the origin inside an image, but at the row's place when
    // drawn directly.
    const auto draw = [&](QPainter& target, const QRect& area) {
        drawRowContents(target, option, look, icon, area);
    };
    // Only a plain opaque background can be kept in an image of the row.
    if (background.style() == Qt::SolidPattern && background.isOpaque()) {
        painter.drawPixmap(rect.topLeft(),
                           rowImages_.imageOf(look, painter.device()->devicePixelRatio(), draw));
    } else {
        // An unselected row needs no fill, as the viewport's own background shows through.
        if (selected) painter.fillRect(rect, background);
        draw(painter, rect);
    }
    // Focus is not part of the look, so its frame is drawn over the finished row; moving the focus
    // can then reuse the images.
    if (index == currentIndex() && hasFocus()) {
        QStyleOptionFocusRect focus;
        // Copies only the part that all style options share, such as palette and state.
        focus.QStyleOption::operator=(option);
        focus.rect = rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Draws a row's decoration and text as the item delegate lays them out, without its text
// layout engine: the text is elided to the width, at half the delegate's cost.
void UniformListView::drawRowContents(QPainter& painter, const QStyleOptionViewItem& option,
                                      const RowLook& look, const QIcon& icon,
                                      const QRect& rect) const {
    // With a margin of 3, a 16-pixel decoration and a row 100 wide starting at 0, the icon covers
    // 3 to 18, the text starts at 18 + 1 + 6 = 25 and is 72 wide, which leaves 3 pixels free on
    // the right.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1;
    int left = rect.left() + margin;
    if (!icon.isNull()) {
        const QSize size = option.decorationSize;
        const QRect place(QPoint(left, rect.top() + (rect.height() - size.height()) / 2), size);
        icon.paint(&painter, place, Qt::AlignCenter,
                   look.selected ? QIcon::Selected : QIcon::Normal);
        left = place.right() + 1 + 2 * margin;
    }
    const QRect textRect(left, rect.top(), rect.right() - margin - left + 1, rect.height());
    painter.setFont(option.font);
    painter.setPen(QColor::fromRgba(look.foreground));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     option.fontMetrics.elidedText(look.text, textElideMode(), textRect.width()));
}

// Painting and the accessible state both ask here, so an override in a subclass changes the two
// together.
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
        // The child number is the row, which the accessible list interface turns into the matching
        // entry.
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

void UniformListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The height is reset before updateGeometries, which measures it again for the new scroll
        // range. The images go too, since a look does not record the font or style it was drawn
        // with.
        rowHeight_ = 0;
        rowImages_.clear();
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

void UniformListView::contentsChanged() {
    // The height comes from an entry, which may bring a decoration; a list that had none is
    // measured again, but entries added one at a time are not measured each time.
    if (!heightFromEntry_) rowHeight_ = 0;
    updateGeometries();
    // Adding or removing a row shifts those below it, so the whole viewport is repainted.
    viewport()->update();
}

}  // namespace tobrelk::window
