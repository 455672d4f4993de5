/*
 * Drives the main window through its widgets and checks what it shows against the real directory
 * beneath it. Tests prepare files first, since the window reads them on opening, then click, press
 * keys or emit signals, and look at the lists, the process's current directory and the recorded
 * message boxes. They cover the starting state, listing and changing directories, what Enter does
 * in each kind of control, and the choice of a volume. The last test checks the punctuation of
 * error texts and needs no window.
 */
#include <filesystem>

#include <unistd.h>

#include <QSignalSpy>
#include <QStatusBar>

#include "FaultyFileSystem.h"
#include "WindowTest.h"
#include "window/ErrorReport.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

class MainWindowTest : public WindowTest {
  protected:
    // Asks the real file system, not the form, so a test sees whether opening a directory in the
    // window also moved the process there.
    std::string currentDirectory() { return posixFileSystem.currentDirectory(); }
    std::string testDirectoryName() { return std::filesystem::path(directory.path()).filename(); }

    // Double-clicks the directory-list line that shows `label`.
    void openDirectoryLine(const QString& label) {
        // The search starts at the first row and stops after one hit, so the size is 0 or 1: the
        // assertion proves that the line exists, not that its label is unique. A failed assertion
        // leaves only this helper, and the calling test goes on.
        auto* list = form().DirectoryListBox1;
        const auto matches = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                  label, 1, Qt::MatchExactly);
        ASSERT_EQ(matches.size(), 1) << label.toStdString();
        // Scrolling comes before visualRect, whose result depends on the scroll position; a line
        // out of view would give a point outside the viewport and the click would miss it.
        list->scrollTo(matches.first());
        const QPoint centre = list->visualRect(matches.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }
};

TEST_F(MainWindowTest, StartsInTheCurrentDirectoryWithTheInitialValues) {
    openWindow();
    EXPECT_EQ(form().windowTitle(), "Tobrelk Version 3.35 - 2021");
    EXPECT_EQ(form().size(), QSize(878, 659));
    // Looks each control up by its object name, so renaming one in the form fails here with the
    // missing name in the message.
    for (const char* name : {"StatusBar1",    "Panel1",         "Panel5",
                             "Image1",        "Panel3",         "Panel4",
                             "Label5",        "DriveComboBox1", "DirectoryListBox1",
                             "FileListBox1",  "Panel6",         "Panel7",
                             "Panel8",        "Label7",         "Label6",
                             "CBoxExtension", "Button1",        "Button6",
                             "Button5",       "Button4",        "Button7",
                             "Label1",        "Edit2",          "Label2",
                             "RadioButton1",  "RadioButton2",   "Label3",
                             "RadioButton3",  "Button2",        "Panel9",
                             "Panel10",       "Label4",         "ListBox1",
                             "Panel2",        "Label8",         "eNbreFichiers",
                             "NumDepart",     "spinNbreDepart", "Label9",
                             "eNbreChiffres", "Button3"}) {
        EXPECT_NE(form().findChild<QWidget*>(name), nullptr) << name;
    }
    EXPECT_EQ(form().DirectoryListBox1->directory(), directory.path());
    EXPECT_TRUE(fileList().empty());
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(form().ListBox1->itemIndex(), -1);
    EXPECT_EQ(form().CBoxExtension->currentText(), "");
    EXPECT_EQ(form().CBoxExtension->count(), 17);
    EXPECT_EQ(form().Edit2->text(), "");
    EXPECT_TRUE(form().RadioButton1->isChecked());
    EXPECT_EQ(form().spinNbreDepart->text(), "1");
    EXPECT_EQ(form().eNbreFichiers->text(), "");
    EXPECT_EQ(form().eNbreChiffres->text(), "");
    EXPECT_TRUE(form().Button3->isDefault());
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(MainWindowTest, ListsVisibleRegularFilesOnlySortedWithoutRegardToCase) {
    // The names tell the orders apart: sorting by bytes would give A.txt, C.EXE, b.txt, while
    // ignoring case puts b.txt in the middle.
    for (const char* name : {"b.txt", "A.txt", "C.EXE", ".hidden"}) directory.write(name);
    directory.makeDirectory("sub");
    // A pipe is neither a directory nor a regular file, so it shows that the list admits regular
    // files rather than merely leaving directories out.
    ASSERT_EQ(mkfifo(directory.pathOf("pipe").c_str(), 0644), 0);
    openWindow();
    EXPECT_EQ(fileList(), (Names{"A.txt", "b.txt", "C.EXE"}));
    EXPECT_TRUE(markedFiles().empty());
}

TEST_F(MainWindowTest, OpeningADirectoryRereadsTheFilesAndEmptiesTheProcessingList) {
    directory.write("top.jpg");
    directory.makeDirectory("photos");
    directory.write("photos/inner.jpg");
    // A hidden directory inside the one to be opened: the lines compared below must end with
    // photos and not show .cache.
    directory.makeDirectory("photos/.cache");
    openWindow();
    typeExtension("*.*");
    click(form().Button1);
    ASSERT_EQ(processingList(), (Names{"top.jpg"}));

    openDirectoryLine("photos");
    EXPECT_EQ(currentDirectory(), directory.pathOf("photos"));
    EXPECT_EQ(fileList(), (Names{"inner.jpg"}));
    EXPECT_TRUE(markedFiles().empty());
    EXPECT_TRUE(processingList().empty());
    // The count field still holds a number here although the processing list has just been
    // emptied.
    EXPECT_EQ(form().eNbreFichiers->text(), "1");
    QStringList lines;
    for (int row = 0; row < form().DirectoryListBox1->lines().rowCount(); ++row) {
        lines << form().DirectoryListBox1->lines().index(row).data().toString();
    }
    // The lines run from the root down to the open directory. The expected values hold only while
    // the test directory lies directly under /tmp.
    EXPECT_EQ(lines,
              QStringList({"/", "tmp", QString::fromStdString(testDirectoryName()), "photos"}));

    // The line of a parent leads back up.
    openDirectoryLine(QString::fromStdString(testDirectoryName()));
    EXPECT_EQ(currentDirectory(), directory.path());
    EXPECT_EQ(fileList(), (Names{"top.jpg"}));
}

TEST_F(MainWindowTest, ADirectoryThatCannotBeOpenedIsReportedAndNothingChanges) {
    directory.write("kept.jpg");
    directory.makeDirectory("gone");
    openWindow();
    clickFile("kept.jpg");
    // Removed after the window has listed it, so its line is still there to double-click and the
    // failure comes from opening it. The mark set on kept.jpg beforehand would be lost if the file
    // list were reread.
    std::filesystem::remove(directory.pathOf("gone"));
    openDirectoryLine("gone");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, RecordingMessages::Kind::Error);
    EXPECT_EQ(messages.boxes[0].title, "Tobrelk");
    EXPECT_TRUE(messages.boxes[0].text.contains(QString::fromStdString(directory.pathOf("gone"))));
    EXPECT_TRUE(messages.boxes[0].text.endsWith("\u00a0: le répertoire n'existe plus."));
    EXPECT_EQ(currentDirectory(), directory.path());
    EXPECT_EQ(markedFiles(), (Names{"kept.jpg"}));
}

TEST_F(MainWindowTest, ANameThatIsNotUtf8IsCarriedAsItsBytes) {
    // The byte 0xFF occurs nowhere in valid UTF-8, so a plain conversion to QString and back would
    // replace it and the comparison below would fail.
    const std::string name = "caf\xe9\xff.jpg";
    directory.write(name);
    openWindow();
    chooseExtension(".jpg");
    click(form().Button1);
    EXPECT_EQ(processingList(), (Names{name}));
}

TEST_F(MainWindowTest, EnterInAControlWithoutUseForItClicksTheDefaultButton) {
    openWindow();
    QWidget* const passesEnter[] = {
        form().FileListBox1,   form().DirectoryListBox1, form().ListBox1,
        form().Edit2,          form().eNbreFichiers,     form().eNbreChiffres,
        form().spinNbreDepart, form().RadioButton2,      form().CBoxExtension};
    for (QWidget* control : passesEnter) {
        // A new spy for each control starts at zero, so the 2 expected clicks are one for the main
        // Return key and one for the keypad's Enter. The clicks rename nothing, as the processing
        // list is empty.
        QSignalSpy defaultClicks(form().Button3, &QPushButton::clicked);
        QTest::keyClick(control, Qt::Key_Return);
        QTest::keyClick(control, Qt::Key_Enter);
        EXPECT_EQ(defaultClicks.count(), 2) << control->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, EnterOnAFocusedButtonClicksThatButton) {
    openWindow();
    QSignalSpy defaultClicks(form().Button3, &QPushButton::clicked);
    QSignalSpy fillClicks(form().Button1, &QPushButton::clicked);
    // Qt gives a widget the keyboard focus only in an active window, so activation comes before
    // setFocus.
    form().activateWindow();
    form().Button1->setFocus();
    QTest::keyClick(form().Button1, Qt::Key_Return);
    EXPECT_EQ(fillClicks.count(), 1);
    EXPECT_EQ(defaultClicks.count(), 0);
}

TEST_F(MainWindowTest, ChoosingAVolumeReturnsToItsLastDirectory) {
    directory.makeDirectory("dcim");
    // A machine whose second disk is mounted on the test directory.
    FaultyFileSystem volumes;
    volumes.mountedVolumes = {{{"/", "ext4"}, {directory.path(), "vfat"}}};
    openWindow(volumes);
    // Both mounts contain the starting directory, / as well as the test directory itself; the
    // closer one, at index 1, must be selected.
    EXPECT_EQ(form().DriveComboBox1->currentIndex(), 1);
    openDirectoryLine("dcim");

    form().DriveComboBox1->setCurrentIndex(0);
    // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the test
    // sends the signal itself after setting the index.
    emit form().DriveComboBox1->activated(0);
    EXPECT_EQ(currentDirectory(), "/");

    form().DriveComboBox1->setCurrentIndex(1);
    emit form().DriveComboBox1->activated(1);
    // The volume is mounted one level higher; landing in dcim shows that the directory left
    // earlier was remembered, not just the mount point.
    EXPECT_EQ(currentDirectory(), directory.pathOf("dcim"));
    EXPECT_TRUE(messages.boxes.empty());
}

// The last character decides: a letter or digit gets a full stop, closing punctuation such as . or
// ? stays as it is, and an empty text stays empty.
TEST(ErrorReport, AddsAFullStopAfterALetterOrDigit) {
    EXPECT_EQ(window::withFullStop("'a' n'est pas une valeur entière correcte"),
              "'a' n'est pas une valeur entière correcte.");
    EXPECT_EQ(window::withFullStop("disque 2"), "disque 2.");
    EXPECT_EQ(window::withFullStop("déjà fait."), "déjà fait.");
    EXPECT_EQ(window::withFullStop("quoi ?"), "quoi ?");
    EXPECT_EQ(window::withFullStop(""), "");
}

}  // namespace
}  // namespace tobrelk::testing
