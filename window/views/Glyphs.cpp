/*
 * Draws the small list icons in code instead of loading image files. Each public function builds
 * its icon on the first call and returns a reference to that same icon afterwards. Behind an icon
 * is an engine holding a key and a drawing function; requests for a pixmap and direct painting
 * both end in one render step, which looks in QPixmapCache before running the drawing. That cache
 * is shared by the whole application, so two different drawings must not have the same key.
 */
#include "Glyphs.h"

#include <functional>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace tobrelk::window {
namespace {

// The glyphs are designed on a 16-pixel grid.
constexpr int kDesignSize = 16;

using Drawing = std::function<void(QPainter&)>;

// Draws a glyph at whatever pixel size is asked for, so that it stays sharp on dense screens
// instead of being scaled up from 16 pixels.
class GlyphEngine : public QIconEngine {
  public:
    GlyphEngine(QString key, Drawing drawing)
        : key_(std::move(key)), drawing_(std::move(drawing)) {}

    // However much room a list offers, a glyph takes 16 logical pixels.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(QSize(kDesignSize, kDesignSize));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return render(size); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override {
        return render(size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        // At a ratio of 2, a 16 by 16 rectangle is rendered as 32 by 32 pixels and then tagged
        // with the ratio, so that one image pixel lands on one device pixel.
        QPixmap pixmap = render(rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pixmap);
    }

    QIconEngine* clone() const override { return new GlyphEngine(key_, drawing_); }
    QString key() const override { return key_; }

  private:
    QPixmap render(const QSize& size) const {
        // Size is part of the key, but mode and state are not: a selected or disabled glyph looks
        // the same as a normal one.
        const QString cacheKey =
            QStringLiteral("glyph-%1-%2x%3").arg(key_).arg(size.width()).arg(size.height());
        QPixmap pixmap;
        if (QPixmapCache::find(cacheKey, &pixmap)) return pixmap;
        pixmap = QPixmap(size);
        // A new pixmap starts with undefined contents, so it is cleared before anything is drawn
        // on it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Scaling comes before the shift below, which makes the 0.5 there half a grid unit: in a
        // 32-pixel image that is one pixel.
        painter.scale(qreal(size.width()) / kDesignSize, qreal(size.height()) / kDesignSize);
        // Whole grid coordinates are pixel centres, so one-pixel lines fall on whole pixels.
        painter.translate(0.5, 0.5);
        drawing_(painter);
        // Painting ends before the pixmap is copied into the cache, since copying one that is
        // still being painted on forces a deep copy.
        painter.end();
        QPixmapCache::insert(cacheKey, pixmap);
        return pixmap;
    }

    QString key_;
    Drawing drawing_;
};

QIcon glyph(const char* key, Drawing drawing) {
    // The icon takes ownership of the engine.
    return QIcon(new GlyphEngine(QString::fromLatin1(key), std::move(drawing)));
}

void drawPage(QPainter& painter) {
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
    painter.drawLine(QPointF(10, 1), QPointF(10, 4));
    painter.drawLine(QPointF(10, 4), QPointF(13, 4));
}

void drawProgram(QPainter& painter) {
    const QColor navy(0, 0, 128);
    painter.setPen(navy);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1, 2, 13, 11));
    // The title bar fills whole pixels inside the frame.
    painter.fillRect(QRectF(1.5, 2.5, 12, 3), navy);
}

void drawFolder(QPainter& painter, bool open) {
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawRect(QRectF(1, 4, 13, 9));
    painter.drawRect(QRectF(1, 2, 5, 2));
    if (open) {
        // The flap is painted over the body and leans right, its top edge running from 3 to 15 and
        // its bottom edge from 1 to 13.
        painter.setBrush(QColor(255, 232, 140));
        painter.drawPolygon(QPolygonF({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));
    }
}

void drawCurrentFolder(QPainter& painter) {
    drawFolder(painter, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 96, 192));
    painter.drawEllipse(QRectF(8.5, 7.5, 5, 5));
}

}  // namespace

const QIcon& fileGlyph() {
    static const QIcon icon = glyph("file", drawPage);
    return icon;
}

const QIcon& programGlyph() {
    static const QIcon icon = glyph("program", drawProgram);
    return icon;
}

const QIcon& openFolderGlyph() {
    static const QIcon icon =
        glyph("open-folder", [](QPainter& painter) { drawFolder(painter, true); });
    return icon;
}

const QIcon& currentFolderGlyph() {
    static const QIcon icon = glyph("current-folder", drawCurrentFolder);
    return icon;
}

const QIcon& closedFolderGlyph() {
    static const QIcon icon =
        glyph("closed-folder", [](QPainter& painter) { drawFolder(painter, false); });
    return icon;
}

}  // namespace tobrelk::window
