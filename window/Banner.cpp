#include "Banner.h"

namespace tobrelk::window {

QPixmap bannerPicture(qreal devicePixelRatio, Language language) {
    const QString name =
        language == Language::English ? QStringLiteral(":/banner-en") : QStringLiteral(":/banner");
    if (devicePixelRatio <= 1) return QPixmap(name + QStringLiteral(".jpg"));
    QPixmap dense(name + QStringLiteral("@2x.jpg"));
    dense.setDevicePixelRatio(2);
    if (devicePixelRatio == 2) return dense;
    // Between densities the picture drawn for twice 96 dpi is brought to the screen's own.
    QPixmap fitted = dense.scaled(dense.deviceIndependentSize().toSize() * devicePixelRatio,
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(devicePixelRatio);
    return fitted;
}

}  // namespace tobrelk::window
