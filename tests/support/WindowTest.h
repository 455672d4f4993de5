#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include "RecordingMessages.h"
#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "window/UTobrelk.h"

namespace tobrelk::testing {

// Sends a key where the platform delivers it: to the open popup's focused child, else to the
// focused control of the modal dialog or of the window.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A renaming as the user asks for it.
struct Renaming {
    enum Kind { Numeric, Before, After, Erase };
    Kind kind;
    // The start number, or the text to place or erase.
    QString value;
};

// The real window, started in a fresh temporary directory and driven by mouse and keys.
class WindowTest : public ::testing::Test {
  protected:
    // Starts the window in the temporary directory, as the program starts in its own.
    void openWindow();
    void openWindow(platform::FileSystem& fileSystem,
                    std::optional<window::Language> language = std::nullopt);

    window::TFormTobrelk& form() { return *form_; }

    // Files of the test's directory, or of its subdirectory `within`, whose content is their
    // own name, so that a test can tell where each one went.
    void createFiles(const std::vector<std::string>& names, const std::string& within = {});
    // Runs a renaming on the processing list through the window's controls.
    void run(const Renaming& renaming);

    void click(QAbstractButton* button);
    // Clicks a file-list entry found by its name, with Ctrl or Shift as given.
    void clickFile(const std::string& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void doubleClickFile(const std::string& name);
    // Ctrl+clicks each named file-list entry, so that unmarked ones become marked.
    void markFiles(const std::vector<std::string>& names);
    // Appends the named files to the processing list one at a time, in the order given.
    void fillInOrder(const std::vector<std::string>& names);
    // The window active and the processing list focused, as the user works in it.
    void activateOnProcessingList();
    // The events of a real double-click at a point of a list's viewport.
    static void doubleClickAt(QWidget* viewport, QPoint point);
    // Clicks (with the modifiers held) or double-clicks a processing-list entry by its row.
    void clickEntry(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void doubleClickEntry(int row);
    // Opens a directory of the directory list by double-clicking its line.
    void openDirectory(const std::string& path);
    // Chooses an item of the extension box as a user does, or types a text into it.
    void chooseExtension(const QString& item);
    void typeExtension(const QString& text);
    // Replaces the text of a text or spin field by typing, as a user does.
    void typeInto(QWidget* field, const QString& text);
    // Replaces the text of a text field by pasting, as a user does with what cannot be typed.
    void pasteInto(QWidget* field, const QString& text);

    std::vector<std::string> fileList();
    std::vector<std::string> markedFiles();
    std::vector<std::string> processingList();

    TempDirectory directory;
    // Where the window keeps its journals: the test's own, shared by the windows it opens.
    TempDirectory stateHome;
    RecordingMessages messages;
    platform::PosixFileSystem posixFileSystem;

  private:
    QPoint fileCentre(const std::string& name);
    static QPoint rowCentre(QAbstractItemView& view, int row);

    std::unique_ptr<window::TFormTobrelk> form_;
};

}  // namespace tobrelk::testing
