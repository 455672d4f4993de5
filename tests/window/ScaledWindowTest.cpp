#include <cmath>

#include <QLabel>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

// Runs at each screen scale factor the test is started with, in each language: the window
// keeps its 96-dpi layout in logical pixels while pictures and texts use the screen's own pixels.
class ScaledWindowTest : public WindowTest, public ::testing::WithParamInterface<window::Language> {
  protected:
    void SetUp() override { openWindow(posixFileSystem, GetParam()); }
};

TEST_P(ScaledWindowTest, KeepsItsLayoutAndShowsTheBannerInTheScreensPixels) {
    const qreal density = form().devicePixelRatioF();
    EXPECT_EQ(form().size(), QSize(878, 659));
    EXPECT_EQ(form().Image1->geometry(), QRect(1, 1, 874, 54));
    const QPixmap banner = form().Image1->pixmap();
    EXPECT_EQ(banner.devicePixelRatio(), density);
    EXPECT_EQ(banner.width(), std::lround(876 * density));
}

TEST_P(ScaledWindowTest, NoTextIsCutOff) {
    for (const QLabel* text : form().findChildren<QLabel*>()) {
        if (!text->pixmap().isNull() || text->text().isEmpty()) continue;
        if (text->wordWrap()) {
            EXPECT_LE(text->heightForWidth(text->width()), text->height())
                << text->text().toStdString();
            continue;
        }
        EXPECT_LE(text->sizeHint().width(), text->width()) << text->text().toStdString();
        // The letters themselves fit inside the frame; the line's leading may not.
        EXPECT_LE(text->fontMetrics().tightBoundingRect(text->text()).height(),
                  text->contentsRect().height())
            << text->text().toStdString();
    }
    for (const QAbstractButton* control : form().findChildren<QAbstractButton*>()) {
        EXPECT_LE(control->sizeHint().width(), control->width()) << control->text().toStdString();
    }
}

// Where one of the group's texts needs a smaller size, the whole group takes it.
TEST_P(ScaledWindowTest, TheRadioButtonsShareOneSize) {
    const int size = form().RadioButton1->font().pixelSize();
    EXPECT_EQ(form().RadioButton2->font().pixelSize(), size);
    EXPECT_EQ(form().RadioButton3->font().pixelSize(), size);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScaledWindowTest,
                         ::testing::Values(window::Language::French, window::Language::English),
                         [](const auto& language) {
                             return language.param == window::Language::French ? "French"
                                                                               : "English";
                         });

}  // namespace
}  // namespace tobrelk::testing
