#include <functional>

#include <QApplication>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTimer>

#include "FaultyFileSystem.h"
#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

// A machine whose second disk is mounted on the subdirectory "card" of the start directory.
void mountCard(FaultyFileSystem& machine, const std::string& startDirectory) {
    machine.mountedVolumes = {{{startDirectory, "ext4"}, {startDirectory + "/card", "vfat"}}};
}

class KeyboardTest : public WindowTest {
  protected:
    // Alt+Down opens the list of the drop-down box, as a user opens it from the keyboard.
    void openList(QComboBox* box) {
        focus(box);
        pressKey(Qt::Key_Down, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << box->objectName().toStdString();
    }

    void focus(QWidget* control) {
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

    // The menu key asks the focused control for its context menu, which runs its own event
    // loop until closed: `choose` is sent to it while it is open.
    static void openContextMenuFromKeyboard(QWidget* control, const std::function<void()>& choose) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            opened = QApplication::activePopupWidget() != nullptr;
            if (opened) choose();
            // Never leave the test waiting on a menu that stayed open.
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        const QPoint centre = control->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre,
                                  control->mapToGlobal(centre));
        QApplication::sendEvent(control, &request);
        EXPECT_TRUE(opened) << control->objectName().toStdString();
    }

    // Puts the two pictures in the processing list, as a user does before a run.
    void fillWithJpegs() {
        chooseExtension(".jpg");
        click(form().Button1);
        ASSERT_EQ(processingList(), (Names{"a.jpg", "b.jpg"}));
    }
};

// Enter belongs to the default button, so Space is the key that opens a directory line.
TEST_F(KeyboardTest, SpaceOpensTheHighlightedDirectoryLine) {
    directory.makeDirectory("photos");
    directory.write("photos/inner.jpg");
    openWindow();
    auto* list = form().DirectoryListBox1;
    list->setFocus();

    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(posixFileSystem.currentDirectory(), directory.path()) << "already the chosen one";

    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(posixFileSystem.currentDirectory(), directory.pathOf("photos"));
    EXPECT_EQ(fileList(), (Names{"inner.jpg"}));
    EXPECT_TRUE(messages.boxes.empty());
}

// An open list takes Enter as the choice of its item; only Enter that the window's controls
// leave unused may start a numbering.
TEST_F(KeyboardTest, EnterInAnOpenDropDownListChoosesItsItemAndRenamesNothing) {
    directory.write("a.jpg", "a");
    directory.write("b.jpg", "b");
    directory.makeDirectory("card");
    directory.write("card/c.jpg", "c");
    const auto files = directory.files();
    FaultyFileSystem volumes;
    mountCard(volumes, directory.path());
    openWindow(volumes);
    fillWithJpegs();
    const QString startNumber = form().spinNbreDepart->text();
    const QString digits = form().eNbreChiffres->text();
    QSignalSpy runs(form().Button3, &QPushButton::clicked);

    for (QComboBox* box : {form().CBoxExtension, static_cast<QComboBox*>(form().DriveComboBox1)}) {
        openList(box);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(runs.count(), 0) << "Enter in the list of " << box->objectName().toStdString();
    }
    EXPECT_EQ(form().CBoxExtension->currentText(), ".jpeg");
    EXPECT_EQ(posixFileSystem.currentDirectory(), directory.pathOf("card"));

    EXPECT_EQ(directory.files(), files);
    EXPECT_EQ(form().spinNbreDepart->text(), startNumber);
    EXPECT_EQ(form().eNbreChiffres->text(), digits);
    EXPECT_TRUE(messages.boxes.empty());
}

// The lists' context menus offer the undo; Enter there undoes and starts nothing else.
TEST_F(KeyboardTest, EnterInAContextMenuChoosesItsEntryAndNothingElse) {
    directory.write("a.jpg", "a");
    directory.write("b.jpg", "b");
    const auto files = directory.files();
    openWindow();
    for (QWidget* list :
         {static_cast<QWidget*>(form().FileListBox1), static_cast<QWidget*>(form().ListBox1)}) {
        const std::string name = list->objectName().toStdString();
        fillWithJpegs();
        click(form().Button3);
        ASSERT_NE(directory.files(), files) << name << ": the files are numbered";
        QSignalSpy runs(form().Button3, &QPushButton::clicked);

        focus(list);
        openContextMenuFromKeyboard(list, [] {
            pressKey(Qt::Key_Down);
            pressKey(Qt::Key_Return);
        });
        EXPECT_EQ(directory.files(), files) << name << ": the run is undone";
        EXPECT_EQ(runs.count(), 0) << name;
    }
    EXPECT_TRUE(messages.boxes.empty());
}

// Picking the volume already shown, with Enter or a click in the open drive list, leaves the
// directory, the processing list and the marks as they were.
TEST_F(KeyboardTest, ChoosingTheVolumeAlreadyShownChangesNothing) {
    directory.write("a.jpg");
    directory.write("b.jpg");
    directory.makeDirectory("card");
    FaultyFileSystem volumes;
    mountCard(volumes, directory.path());
    openWindow(volumes);
    fillWithJpegs();
    auto* drives = form().DriveComboBox1;
    const std::function<void()> ways[] = {
        [] { pressKey(Qt::Key_Return); },
        [drives] {
            QAbstractItemView* items = drives->view();
            const QRect shown = items->visualRect(items->model()->index(drives->currentIndex(), 0));
            QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
        }};
    for (const auto& choose : ways) {
        openList(drives);
        choose();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(drives->currentIndex(), 0);
        EXPECT_EQ(posixFileSystem.currentDirectory(), directory.path());
        EXPECT_EQ(processingList(), (Names{"a.jpg", "b.jpg"}));
        EXPECT_EQ(markedFiles(), (Names{"a.jpg", "b.jpg"}));
    }
    EXPECT_TRUE(messages.boxes.empty());
}

// The progress dialog is a window of its own: Enter there presses its cancel button.
TEST_F(KeyboardTest, EnterInTheProgressDialogCancelsTheRunAndStartsNoOther) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"}) {
        directory.write(name, name);
    }
    // At the fourth rename the user presses Enter.
    FaultyFileSystem disk;
    bool dialogShown = false;
    disk.slowRenames(4, [&] {
        dialogShown = QApplication::activeModalWidget() != nullptr;
        pressKey(Qt::Key_Return);
    });
    openWindow(disk);
    chooseExtension(".jpg");
    click(form().Button1);
    QSignalSpy runs(form().Button3, &QPushButton::clicked);
    click(form().Button3);

    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(disk.renames(), 4);
    EXPECT_EQ(runs.count(), 1);
    EXPECT_EQ(processingList(), (Names{"e.jpg", "f.jpg"}));
    EXPECT_EQ(directory.names(), (Names{"1.jpg", "2.jpg", "3.jpg", "4.jpg", "e.jpg", "f.jpg"}));
}

}  // namespace
}  // namespace tobrelk::testing
