/*
 * Tests what happens to a processing list once it is filled: deleting entries, emptying it,
 * changing directory and sorting. Each test writes its files, opens the window and fills the list
 * through the controls, then compares the list, and often the count and digit fields, after one
 * action. The deletion cases form one table that runs through the button, the double-click and the
 * Delete key, so the three ways must agree.
 */
#include <QLineEdit>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Box = RecordingMessages::Box;

class EditingTest : public WindowTest {
  protected:
    // Starts the window on these files and fills the processing list with those that have
    // no extension, in file-list order; "other.txt" stays out.
    void fill(const Names& names) {
        directory.write("other.txt");
        // The files come before openWindow, so that they are there when the window first lists the
        // directory.
        for (const std::string& name : names) directory.write(name);
        openWindow();
        chooseExtension("");
        click(form().Button1);
        // Catches a name that has an extension, which the fill would leave out. A failure ends
        // fill() only, not the test that called it.
        ASSERT_EQ(processingList().size(), names.size());
    }
    // Compares texts rather than numbers, since an emptied field holds "" and not "0".
    void expectCounts(const QString& count, const QString& digits) {
        EXPECT_EQ(form().eNbreFichiers->text(), count);
        EXPECT_EQ(form().eNbreChiffres->text(), digits);
    }
};

// One deletion: the row to delete from `files`, then the expected entries, current row and fields.
// The current row stays where it was unless that is past the end: row 1 of three stays 1, now on
// "c", while row 2 becomes 1. Deleting the only entry gives -1, no current row. The label also
// names the test, so it must be unique and made of letters, digits or underscores.
struct Deletion {
    const char* label;
    Names files;
    int row;
    Names left;
    int current;
    QString count;
    QString digits;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const Deletion& deletion, std::ostream* out) {
    *out << deletion.label;
}

// The leading zeros make byte order match number order, so row 9 is "10". Must stay above
// kDeletions, which copies it during static initialization.
const Names kTen = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};

// The count shows what the processing list holds, not the file list ("other.txt" included).
const auto kDeletions = ::testing::Values(
    Deletion{"Last", {"a", "b", "c"}, 2, {"a", "b"}, 1, "2", "1"},
    Deletion{"Middle", {"a", "b", "c"}, 1, {"a", "c"}, 1, "2", "1"},
    Deletion{"First", {"a", "b", "c"}, 0, {"b", "c"}, 0, "2", "1"},
    Deletion{"Only", {"a"}, 0, {}, -1, "0", "1"},
    Deletion{"TenToNine", kTen, 9, Names(kTen.begin(), kTen.end() - 1), 8, "9", "1"});

class DeletionTest : public EditingTest, public ::testing::WithParamInterface<Deletion> {};

TEST_P(DeletionTest, ButtonDeletesTheCurrentEntryAndMovesToANeighbour) {
    fill(GetParam().files);
    // The click makes the entry current, and the button then acts on it.
    clickEntry(GetParam().row);
    click(form().Button6);
    EXPECT_EQ(processingList(), GetParam().left);
    EXPECT_EQ(form().ListBox1->itemIndex(), GetParam().current);
    expectCounts(GetParam().count, GetParam().digits);
}

TEST_P(DeletionTest, DoubleClickDeletesTheEntryUnderThePointerAlike) {
    fill(GetParam().files);
    // No entry is clicked beforehand: the pointer's position alone decides what goes.
    doubleClickEntry(GetParam().row);
    EXPECT_EQ(processingList(), GetParam().left);
    EXPECT_EQ(form().ListBox1->itemIndex(), GetParam().current);
    expectCounts(GetParam().count, GetParam().digits);
}

TEST_P(DeletionTest, DeleteKeyDeletesTheSelectedEntryAlike) {
    fill(GetParam().files);
    clickEntry(GetParam().row);
    // pressKey sends to the focused control, so the list must have the focus for Delete to reach
    // it.
    form().ListBox1->setFocus();
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(processingList(), GetParam().left);
    EXPECT_EQ(form().ListBox1->itemIndex(), GetParam().current);
    expectCounts(GetParam().count, GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeletionTest, kDeletions,
                         [](const auto& info) { return std::string(info.param.label); });

// Delete takes out every entry selected, as the button does; in the file list it deletes
// nothing.
TEST_F(EditingTest, DeleteKeyDeletesEverySelectedEntryAndOnlyInTheProcessingList) {
    fill({"a", "b", "c", "d"});
    clickEntry(0);
    // Ctrl adds to the selection, so "a" and "c" are selected and "b" between them is not.
    clickEntry(2, Qt::ControlModifier);
    // The selection in the processing list stays while the focus is elsewhere, so this first
    // Delete shows that focus decides. The second one uses the same selection.
    form().FileListBox1->setFocus();
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(processingList(), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(directory.names(), (Names{"a", "b", "c", "d", "other.txt"}));
    form().ListBox1->setFocus();
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(processingList(), (Names{"b", "d"}));
    expectCounts("2", "1");
}

TEST_F(EditingTest, WithoutACurrentEntryNothingIsDeleted) {
    fill({"a", "b"});
    // A planted value: a recount would write "2" over it, so finding "7" at the end shows that
    // neither action touched the field.
    form().eNbreFichiers->setText("7");
    click(form().Button6);
    // Below the last entry there is nothing to double-click.
    doubleClickAt(form().ListBox1->viewport(),
                  form().ListBox1->viewport()->rect().bottomLeft() + QPoint(5, -5));
    EXPECT_EQ(processingList(), (Names{"a", "b"}));
    expectCounts("7", "1");
}

TEST_F(EditingTest, EmptyingClearsTheListAndBothFieldsUntilTheNextFill) {
    fill({"a", "b"});
    click(form().Button5);
    EXPECT_EQ(processingList(), Names{});
    // Emptying blanks the fields, whereas deleting the last remaining entry shows "0" and "1".
    expectCounts("", "");
    // The extension chosen in fill() still holds, so the same button brings both files back.
    click(form().Button1);
    EXPECT_EQ(processingList(), (Names{"a", "b"}));
    expectCounts("2", "1");
}

TEST_F(EditingTest, ChangingDirectoryEmptiesTheListButKeepsTheFields) {
    // Made before the window opens, so that the directory list has a line for it.
    directory.makeDirectory("sub");
    fill({"a", "b"});
    openDirectory(directory.pathOf("sub"));
    // Makes sure the change of directory took place before its effects are judged.
    ASSERT_EQ(form().DirectoryListBox1->directory(), directory.pathOf("sub"));
    EXPECT_EQ(processingList(), Names{});
    expectCounts("2", "1");
}

TEST_F(EditingTest, SortsByIntegerValue) {
    fill({"10", "9", "100", "-5"});
    // The list starts in byte order, where "100" comes before "9"; a sort by text would leave it
    // as it is and fail below.
    ASSERT_EQ(processingList(), (Names{"-5", "10", "100", "9"}));
    click(form().Button4);
    EXPECT_EQ(processingList(), (Names{"-5", "9", "10", "100"}));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditingTest, ASortThatMeetsANonIntegerReportsItAndKeepsTheOrder) {
    fill({"10", "9", "x"});
    click(form().Button4);
    // By value 9 would come before 10, so the unchanged order shows that no part of the sort was
    // applied.
    EXPECT_EQ(processingList(), (Names{"10", "9", "x"}));
    EXPECT_EQ(messages.boxes, (std::vector<Box>{{RecordingMessages::Kind::Error, "Tobrelk",
                                                 "'x' n'est pas une valeur entière correcte."}}));
}

TEST_F(EditingTest, ASingleEntryIsSortedWhateverItHolds) {
    // fill() takes only files without an extension, so this test goes through the steps itself.
    // The name is no integer, yet with a single entry no error box may appear.
    directory.write("photo.jpg");
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    click(form().Button4);
    EXPECT_EQ(processingList(), Names{"photo.jpg"});
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace tobrelk::testing
