/*
 * Fills a window's file list and processing list with 2000 generated files, then checks that
 * scroll position, selected row and entry text agree. The fixture builds both lists anew for each
 * test. Rows are reached by key presses, by clicks at computed pixels and through Qt's
 * accessibility interface, and results are compared with row numbers or with the generated names.
 */
#include <cstdio>

#include <QAccessible>
#include <QScrollBar>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

constexpr int kFiles = 2000;

// Zero padding makes name order equal number order, so row i of a sorted list shows fileName(i);
// without it f10.jpg would sort before f2.jpg.
std::string fileName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%04d.jpg", i);
    return name;
}

// Lists far longer than their height: where the rows are, as a user scrolling, clicking and
// pressing keys meets them.
class LongListTest : public WindowTest {
  protected:
    void SetUp() override {
        for (int i = 0; i < kFiles; ++i) directory.write(fileName(i));
        openWindow();
        typeExtension("*.*");
        click(form().Button1);
        // The tests that compare markedFiles() must see just the marks they set themselves.
        form().FileListBox1->files().clearMarks();
    }

    // A point of the viewport's last whole row, found by pixels alone.
    static QPoint bottomRowPoint(window::UniformListView& view) {
        // The division drops a partly visible row at the bottom. With a height of 205 and rows of
        // 20, rows is 10 and y is 200 - 10 = 190, the middle of the tenth row.
        const int rows = view.viewport()->height() / view.rowHeight();
        return {5, rows * view.rowHeight() - view.rowHeight() / 2};
    }
};

TEST_F(LongListTest, KeysReachBothEndsAndAPageAtATime) {
    auto* list = form().ListBox1;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->itemIndex(), kFiles - 1);
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    EXPECT_TRUE(
        list->viewport()->rect().contains(list->visualRect(list->model()->index(kFiles - 1, 0))));

    // A page is the number of whole rows in view. With 10 of them, Page Up goes from 1999 to 1989
    // and Up then to 1988.
    const int page = list->viewport()->height() / list->rowHeight();
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(list->itemIndex(), kFiles - 1 - page);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->itemIndex(), kFiles - 2 - page);

    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->itemIndex(), 0);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}

TEST_F(LongListTest, AClickAfterScrollingTakesTheRowUnderTheMouse) {
    auto* files = form().FileListBox1;
    files->verticalScrollBar()->setValue(files->verticalScrollBar()->maximum());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, bottomRowPoint(*files));
    EXPECT_EQ(markedFiles(), (std::vector<std::string>{fileName(kFiles - 1)}));

    auto* list = form().ListBox1;
    const int row = 1000;
    // The scroll bar counts pixels, not rows, so this value puts row 1000 at the very top and a
    // click half a row down must hit it.
    list->verticalScrollBar()->setValue(row * list->rowHeight());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, list->rowHeight() / 2));
    EXPECT_EQ(list->itemIndex(), row);
}

TEST_F(LongListTest, ShiftPageDownMarksAPageOfFiles) {
    auto* files = form().FileListBox1;
    files->setFocus();
    QTest::keyClick(files, Qt::Key_Home);
    QTest::keyClick(files, Qt::Key_PageDown, Qt::ShiftModifier);
    const int page = files->viewport()->height() / files->rowHeight();
    std::vector<std::string> expected;
    // Both ends count: the starting row 0 and the row a page below it, so page + 1 files are
    // marked.
    for (int i = 0; i <= page; ++i) expected.push_back(fileName(i));
    EXPECT_EQ(markedFiles(), expected);
}

TEST_F(LongListTest, AssistiveTechnologyReadsTheListsEntries) {
    auto* list = form().ListBox1;
    list->setItemIndex(1500);
    QAccessibleInterface* processing = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(processing, nullptr);
    EXPECT_EQ(processing->role(), QAccessible::List);
    EXPECT_EQ(processing->text(QAccessible::Name), "Liste des Fichiers à Traiter");
    ASSERT_EQ(processing->childCount(), kFiles);
    QAccessibleInterface* entry = processing->child(1500);
    EXPECT_EQ(entry->role(), QAccessible::ListItem);
    EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), fileName(1500));
    EXPECT_TRUE(entry->state().selected);
    EXPECT_EQ(processing->indexOfChild(entry), 1500);

    clickFile(fileName(7));
    QAccessibleInterface* files = QAccessible::queryAccessibleInterface(form().FileListBox1);
    EXPECT_TRUE(files->child(7)->state().selected);
    EXPECT_FALSE(files->child(8)->state().selected);
    // The rectangle and childAt both use screen coordinates, so the centre needs no mapping.
    const QRect place = files->child(7)->rect();
    EXPECT_EQ(files->childAt(place.center().x(), place.center().y()), files->child(7));

    // An entry the list no longer has says so rather than reading another's text.
    list->items().clear();
    EXPECT_FALSE(entry->isValid());
    EXPECT_EQ(processing->childCount(), 0);
}

}  // namespace
}  // namespace tobrelk::testing
