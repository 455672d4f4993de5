/*
 * Paints the window's small icons in code on a transparent 16 by 16 pixmap. Each public function
 * passes a painting routine to one shared helper on its first call and keeps the icon in a
 * function-local static, so later calls return the same object. QPixmap needs a QGuiApplication,
 * so the first call must come after the application is built.
 */
#include "Glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace tobrelk::window {
namespace {

constexpr int kSize = 16;

QIcon draw(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paint(painter);
    return QIcon(pixmap);
}

void drawPage(QPainter& painter) {
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
    // The outline cuts the corner from (10, 1) to (13, 4); these two lines close the triangle
    // under the cut, as a fold.
    painter.drawLine(10, 1, 10, 4);
    painter.drawLine(10, 4, 13, 4);
}

void drawFolder(QPainter& painter, bool open) {
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawRect(1, 4, 13, 9);
    painter.drawRect(1, 2, 5, 2);
    if (open) {
        painter.setBrush(QColor(255, 232, 140));
        painter.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));
    }
}

}  // namespace

const QIcon& fileGlyph() {
    static const QIcon glyph = draw(drawPage);
    return glyph;
}

const QIcon& programGlyph() {
    static const QIcon glyph = draw([](QPainter& painter) {
        painter.setPen(QColor(0, 0, 128));
        painter.setBrush(Qt::white);
        painter.drawRect(1, 2, 13, 11);
        // The one-pixel pen makes the frame span columns 1 to 14, so this band, columns 2 to 13,
        // fills its inside exactly.
        painter.fillRect(2, 3, 12, 3, QColor(0, 0, 128));
    });
    return glyph;
}

const QIcon& openFolderGlyph() {
    static const QIcon glyph = draw([](QPainter& painter) { drawFolder(painter, true); });
    return glyph;
}

const QIcon& currentFolderGlyph() {
    static const QIcon glyph = draw([](QPainter& painter) {
        drawFolder(painter, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 96, 192));
        painter.drawEllipse(9, 8, 5, 5);
    });
    return glyph;
}

const QIcon& closedFolderGlyph() {
    static const QIcon glyph = draw([](QPainter& painter) { drawFolder(painter, false); });
    return glyph;
}

}  // namespace tobrelk::window
