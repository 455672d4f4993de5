#pragma once

#include <QPixmap>

#include "Language.h"

namespace tobrelk::window {

// The banner at the top of the window, 876 x 56 logical pixels, in as many device pixels as a
// screen of the given density shows, so that it stays sharp there. Its tagline is in `language`.
QPixmap bannerPicture(qreal devicePixelRatio, Language language);

}  // namespace tobrelk::window
