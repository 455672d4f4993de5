/*
 * Keeps painted row images in a cache bounded by memory, and paints a row only when no image has
 * an equal RowLook. The kept images all have one pixel ratio, so a new ratio empties the cache.
 */
#include "RowImages.h"

#include <QHashFunctions>
#include <QPainter>

namespace tobrelk::window {

size_t qHash(const RowLook& look, size_t seed) {
    return qHashMulti(seed, look.text, look.decoration, look.size.width(), look.size.height(),
                      look.background, look.foreground, look.selected);
}

const QPixmap& RowImages::imageOf(const RowLook& look, qreal pixelRatio, const Draw& draw) {
    if (pixelRatio != pixelRatio_) {
        images_.clear();
        pixelRatio_ = pixelRatio;
    }
    if (const QPixmap* image = images_.object(look)) return *image;
    QPixmap image(look.size * pixelRatio);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(QColor::fromRgba(look.background));
    {
        QPainter painter(&image);
        draw(painter, QRect(QPoint(0, 0), look.size));
    }
    // Rounding down and adding one means no image counts as free: 200 by 20 pixels at 32 bits are
    // 16000 bytes, which cost 15 + 1 = 16.
    const auto kilobytes =
        static_cast<qsizetype>(image.width()) * image.height() * image.depth() / 8 / 1024 + 1;
    // QCache deletes an object costing more than its limit during insert, which would leave the
    // returned reference dangling.
    if (kilobytes > images_.maxCost()) {
        uncached_ = std::move(image);
        return uncached_;
    }
    auto* kept = new QPixmap(std::move(image));
    images_.insert(look, kept, kilobytes);
    return *kept;
}

void RowImages::clear() {
    images_.clear();
}

}  // namespace tobrelk::window
