#include <cmath>

#include <gtest/gtest.h>

#include <QImage>

#include "window/Banner.h"
#include "window/views/Glyphs.h"

namespace tobrelk::testing {
namespace {

constexpr qreal kDensities[] = {1, 1.5, 2, 3};

QSize devicePixels(QSize logical, qreal density) {
    return QSize(static_cast<int>(std::lround(logical.width() * density)),
                 static_cast<int>(std::lround(logical.height() * density)));
}

TEST(HighDensityTest, GlyphsAreDrawnInTheScreensOwnPixels) {
    for (const QIcon* glyph :
         {&window::fileGlyph(), &window::programGlyph(), &window::openFolderGlyph(),
          &window::currentFolderGlyph(), &window::closedFolderGlyph()}) {
        EXPECT_EQ(glyph->actualSize(QSize(24, 24)), QSize(16, 16)) << "a list's room";
        for (const qreal density : kDensities) {
            const QPixmap pixmap = glyph->pixmap(QSize(16, 16), density);
            EXPECT_EQ(pixmap.size(), devicePixels({16, 16}, density)) << density;
            EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(16, 16)) << density;
        }
    }
}

// A line one pixel wide at 96 dpi is as many whole device pixels wide, not a blur of an
// enlarged picture: the left edge of the page glyph is opaque in each of its columns.
TEST(HighDensityTest, GlyphLinesStaySharpAtTwiceTheDensity) {
    const QImage page = window::fileGlyph().pixmap(QSize(16, 16), 2).toImage();
    for (const int column : {6, 7}) {
        EXPECT_EQ(qAlpha(page.pixel(column, 16)), 255) << column;
    }
    EXPECT_EQ(qAlpha(page.pixel(5, 16)), 0);
}

TEST(HighDensityTest, TheBannerKeepsItsLogicalSizeWithTheScreensPixels) {
    for (const auto language : {window::Language::French, window::Language::English}) {
        for (const qreal density : kDensities) {
            const QPixmap banner = window::bannerPicture(density, language);
            EXPECT_EQ(banner.deviceIndependentSize(), QSizeF(876, 56)) << density;
            EXPECT_EQ(banner.size(), devicePixels({876, 56}, density)) << density;
        }
    }
}

}  // namespace
}  // namespace tobrelk::testing
