#pragma once

#include <functional>

#include <QCache>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QString>

namespace tobrelk::window {

// Everything that decides how a list row looks, once the view's font and style are set.
struct RowLook {
    QString text;
    qint64 decoration = 0;  // the icon's cache key; 0 for none
    QSize size;
    QRgb background = 0;
    QRgb foreground = 0;
    bool selected = false;

    bool operator==(const RowLook&) const = default;
};

size_t qHash(const RowLook& look, size_t seed = 0);

// Rows drawn once, kept as opaque images. Repainting a row already seen, after a change of
// marks or when a list is filled again with the names in sight, is one copy instead of laying
// out and blending its text again. The most recently used images are kept, up to a bound.
class RowImages {
  public:
    using Draw = std::function<void(QPainter& painter, const QRect& area)>;

    // The image of a row that looks like `look`, drawn by `draw` on its background if unseen;
    // valid until the next call.
    const QPixmap& imageOf(const RowLook& look, qreal pixelRatio, const Draw& draw);
    // Forgets every image, for a change of font or style that the looks do not show.
    void clear();

  private:
    // What the kept images may weigh together.
    static constexpr int kBudgetKilobytes = 2048;

    QCache<RowLook, QPixmap> images_{kBudgetKilobytes};
    qreal pixelRatio_ = 0;
    // A row too large to keep, valid until the next call.
    QPixmap uncached_;
};

}  // namespace tobrelk::window
