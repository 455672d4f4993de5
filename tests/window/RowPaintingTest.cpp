#include <QImage>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

// Rows are drawn once and then reused: what a list shows must still follow its entries, its
// selection and its font.
class RowPaintingTest : public WindowTest {
  protected:
    void SetUp() override {
        openWindow();
        form().Edit2->setFocus();  // keeps the focus frame out of the pictures
    }

    window::TListBox& list() { return *form().ListBox1; }

    QImage picture() { return list().viewport()->grab().toImage(); }

    QImage row(const QImage& picture, int row) {
        return picture.copy(list().visualRect(list().model()->index(row, 0)));
    }
};

TEST_F(RowPaintingTest, RowsFollowTheirTextAndSelection) {
    list().items().assign({"first.jpg", "second.jpg"});
    list().setItemIndex(0);
    const QImage before = picture();
    ASSERT_NE(row(before, 0), row(before, 1));

    list().items().assign({"second.jpg", "first.jpg"});
    list().setItemIndex(1);
    const QImage swapped = picture();
    EXPECT_EQ(row(swapped, 0), row(before, 1));
    EXPECT_EQ(row(swapped, 1), row(before, 0));

    list().items().assign({"first.jpg", "first.jpg"});
    list().setItemIndex(0);
    const QImage twice = picture();
    EXPECT_EQ(row(twice, 0), row(before, 0));
    EXPECT_NE(row(twice, 1), row(before, 0)) << "the unselected entry must not look selected";
}

TEST_F(RowPaintingTest, ANewFontRedrawsRowsSeenBefore) {
    list().items().assign({"photo.jpg"});
    QFont serif = list().font();
    serif.setFamily("Liberation Serif");
    const QImage sans = picture();

    list().setFont(serif);
    // A list that has drawn nothing yet, with the same font, size and entry.
    window::ProcessingListModel entries;
    window::TListBox fresh(entries, nullptr);
    fresh.setFont(serif);
    fresh.resize(list().size());
    fresh.items().assign({"photo.jpg"});
    const QImage expected = fresh.viewport()->grab().toImage();
    ASSERT_NE(row(expected, 0), row(sans, 0)) << "the two fonts must draw differently";
    EXPECT_EQ(row(picture(), 0), row(expected, 0));
}

}  // namespace
}  // namespace tobrelk::testing
