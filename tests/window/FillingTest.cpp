/*
 * Drives the window's file list, extension box and Button1 to check which files end up marked and
 * which reach the processing list. Filling marks the files that match the extension, then appends
 * the marked names to the processing list and updates the two count fields. Each test starts from
 * the same directory, whose names differ in case and extension to show where matching is exact.
 */
#include <QComboBox>
#include <QLineEdit>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

class FillingTest : public WindowTest {
  protected:
    // The files are written out of order and before the window opens. The file list sorts them
    // without regard to case: A.jpg, archive.tar.gz, b.jpg, c.JPG, d.txt, notes, song.mp3,
    // tune.mp3, x.MP3.
    void SetUp() override {
        for (const char* name : {"b.jpg", "A.jpg", "c.JPG", "notes", "archive.tar.gz", "d.txt",
                                 "song.mp3", "tune.mp3", "x.MP3"}) {
            directory.write(name);
        }
        openWindow();
    }
};

TEST_F(FillingTest, FillsByExtensionInFileListOrderAndShowsTheCounts) {
    chooseExtension(".jpg");
    click(form().Button1);
    EXPECT_EQ(processingList(), (Names{"A.jpg", "b.jpg"}));
    EXPECT_EQ(markedFiles(), (Names{"A.jpg", "b.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "2");
    EXPECT_EQ(form().eNbreChiffres->text(), "1");

    // A second press appends every marked name again.
    click(form().Button1);
    EXPECT_EQ(processingList(), (Names{"A.jpg", "b.jpg", "A.jpg", "b.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "4");
}

TEST_F(FillingTest, ExtensionTextsMatchAsTheyStand) {
    // Of these texts just "*.*" acts as a wildcard. The empty text picks names without an
    // extension, ".gz" is compared with the last extension alone, and the dot and the case must
    // match.
    const std::pair<QString, Names> cases[] = {
        {"*.*", fileList()}, {"", Names{"notes"}}, {".gz", Names{"archive.tar.gz"}},
        {"jpg", Names{}},    {"*.jpg", Names{}},   {".JPG", Names{"c.JPG"}},
    };
    for (const auto& [extension, expected] : cases) {
        typeExtension(extension);
        // Filling appends, so names from the previous case would otherwise remain.
        form().ListBox1->items().clear();
        click(form().Button1);
        EXPECT_EQ(processingList(), expected) << extension.toStdString();
    }
}

TEST_F(FillingTest, AnEmptyFillShowsZeroAndOneDigit) {
    typeExtension(".none");
    click(form().Button1);
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(form().eNbreFichiers->text(), "0");
    EXPECT_EQ(form().eNbreChiffres->text(), "1");
}

TEST_F(FillingTest, HandMarkedFilesJoinTheExtensionsFiles) {
    // The extension is chosen first because changing it would unmark the files clicked by hand.
    chooseExtension(".jpg");
    clickFile("d.txt");
    clickFile("notes", Qt::ControlModifier);
    click(form().Button1);
    EXPECT_EQ(processingList(), (Names{"A.jpg", "b.jpg", "d.txt", "notes"}));
}

TEST_F(FillingTest, ChangingTheExtensionUnmarksEverything) {
    clickFile("d.txt");
    clickFile("song.mp3", Qt::ShiftModifier);
    EXPECT_EQ(markedFiles(), (Names{"d.txt", "notes", "song.mp3"}));
    chooseExtension(".png");
    EXPECT_TRUE(markedFiles().empty());

    clickFile("notes");
    typeExtension(".j");
    EXPECT_TRUE(markedFiles().empty());
    EXPECT_EQ(form().CBoxExtension->currentText(), ".j");
    // The typed text is neither completed to ".jpg" nor added to the choices.
    EXPECT_EQ(form().CBoxExtension->count(), 17);
}

TEST_F(FillingTest, DoubleClickAddsTheClickedFileAndEveryMp3) {
    clickFile("A.jpg");
    // A marker text shows that a double click, unlike Button1, leaves the count alone. The earlier
    // mark on A.jpg is dropped, and x.MP3 is not added because its case differs.
    form().eNbreFichiers->setText("untouched");
    doubleClickFile("d.txt");
    EXPECT_EQ(processingList(), (Names{"d.txt", "song.mp3", "tune.mp3"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "untouched");
}

TEST_F(FillingTest, KeyboardSelectsLikeTheMouse) {
    clickFile("A.jpg");
    QTest::keyClick(form().FileListBox1, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form().FileListBox1, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(markedFiles(), (Names{"A.jpg", "archive.tar.gz", "b.jpg"}));
    QTest::keyClick(form().FileListBox1, Qt::Key_Down);
    EXPECT_EQ(markedFiles(), (Names{"c.JPG"}));
    QTest::keyClick(form().FileListBox1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(markedFiles(), fileList());
}

}  // namespace
}  // namespace tobrelk::testing
