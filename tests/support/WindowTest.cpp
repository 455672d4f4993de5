/*
 * Works the window as a user would, mostly with synthesized mouse and key events, and reads its
 * lists back for the tests to compare. openWindow comes first, since form() dereferences the
 * window made there. Clicks on list rows get their point from rowCentre, and files are first
 * looked up by name in fileCentre. The working directory, the environment and the clipboard are
 * changed for the whole process, not just for one window.
 */
#include "WindowTest.h"

#include <algorithm>
#include <array>

#include <unistd.h>

#include <QApplication>
#include <QClipboard>

#include "FaultyFileSystem.h"

namespace tobrelk::testing {

// A popup comes before a modal dialog, and both before the window beneath. A popup or dialog
// without a focused child gets the key itself. With no target at all the assertion fails and
// leaves this function, but the calling test goes on.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::activeModalWidget();
    if (target && target->focusWidget()) target = target->focusWidget();
    if (!target) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

void WindowTest::openWindow() {
    openWindow(posixFileSystem);
}

void WindowTest::openWindow(platform::FileSystem& fileSystem,
                            std::optional<window::Language> language) {
    // The directory and the state variable are set before the window is constructed, so that it
    // starts with the test's own places.
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(stateHome.path()));
    // On a second call the new window is built before the old one is destroyed, so both exist for
    // a moment.
    form_ = std::make_unique<window::TFormTobrelk>(fileSystem, messages, language);
    // A slow disk of the tests' makes its time on a clock of its own.
    if (auto* faulty = dynamic_cast<FaultyFileSystem*>(&fileSystem)) {
        form_->setProgressClock(faulty->progressClock.clock());
    }
    form_->show();
    // Mouse events need a window that is really on screen, with its widgets laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowTest::createFiles(const std::vector<std::string>& names, const std::string& within) {
    // The content leaves `within` out: "a" within "sub" is written as "sub/a" and holds "a". The
    // subdirectory must exist already.
    for (const auto& name : names)
        directory.write(within.empty() ? name : within + "/" + name, name);
}

void WindowTest::run(const Renaming& renaming) {
    if (renaming.kind == Renaming::Numeric) {
        typeInto(form().spinNbreDepart, renaming.value);
        click(form().Button3);
        return;
    }
    // Pasted, since some texts cannot be typed.
    pasteInto(form().Edit2, renaming.value);
    // Relies on the order of Renaming::Kind: Before is 1 and takes index 0, After index 1, Erase
    // index 2. Numeric is 0 and would fall outside the array, but it has returned above.
    click(std::array{form().RadioButton1, form().RadioButton2,
                     form().RadioButton3}[static_cast<std::size_t>(renaming.kind) - 1]);
    click(form().Button2);
}

void WindowTest::click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QPoint WindowTest::rowCentre(QAbstractItemView& view, int row) {
    const QModelIndex index = view.model()->index(row, 0);
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(index.isValid()) << row;
    // Scrolling comes first: visualRect is in viewport coordinates, which change with the scroll
    // position.
    view.scrollTo(index);
    return view.visualRect(index).center();
}

QPoint WindowTest::fileCentre(const std::string& name) {
    const auto& names = form().FileListBox1->files().names();
    const auto found = std::find(names.begin(), names.end(), name);
    // A missing name is reported but does not stop the call, which goes on with the row just past
    // the last name.
    EXPECT_NE(found, names.end()) << name;
    return rowCentre(*form().FileListBox1, static_cast<int>(found - names.begin()));
}

void WindowTest::clickFile(const std::string& name, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(form().FileListBox1->viewport(), Qt::LeftButton, modifiers, fileCentre(name));
}

// QTest's own double-click sends the second press alone, without the first click.
void WindowTest::doubleClickAt(QWidget* viewport, QPoint point) {
    // The first click is complete before the second press comes, and the button stays down after
    // mouseDClick until the release that ends the gesture.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, point);
}

void WindowTest::doubleClickFile(const std::string& name) {
    doubleClickAt(form().FileListBox1->viewport(), fileCentre(name));
}

void WindowTest::markFiles(const std::vector<std::string>& names) {
    // Ctrl+click toggles, so a name given twice ends up unmarked again.
    for (const std::string& name : names) clickFile(name, Qt::ControlModifier);
}

void WindowTest::fillInOrder(const std::vector<std::string>& names) {
    // No extension equals this text, so each fill takes the one file clicked.
    typeExtension("?");
    for (const std::string& name : names) {
        // The plain click replaces the previous selection, so {"b", "a"} is appended as b, then a,
        // whatever the file list's order.
        clickFile(name);
        click(form().Button1);
    }
}

void WindowTest::activateOnProcessingList() {
    form().activateWindow();
    // Focus set in an inactive window does not make the control the application's focus widget,
    // which is where pressKey looks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().ListBox1->setFocus();
}

void WindowTest::clickEntry(int row, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(form().ListBox1->viewport(), Qt::LeftButton, modifiers,
                      rowCentre(*form().ListBox1, row));
}

void WindowTest::doubleClickEntry(int row) {
    doubleClickAt(form().ListBox1->viewport(), rowCentre(*form().ListBox1, row));
}

void WindowTest::openDirectory(const std::string& path) {
    const auto& lines = form().DirectoryListBox1->lines();
    for (int row = 0; row < lines.rowCount(); ++row) {
        // The path must match in full, as pathOf gives it.
        if (lines.pathAt(row) == path) {
            doubleClickAt(form().DirectoryListBox1->viewport(),
                          rowCentre(*form().DirectoryListBox1, row));
            // Leaves at once, as opening a directory may change the lines being walked.
            return;
        }
    }
    ADD_FAILURE() << "no line for " << path;
}

void WindowTest::chooseExtension(const QString& item) {
    const int row = form().CBoxExtension->findText(item);
    // An unknown item gives -1, which would clear the choice instead of failing.
    ASSERT_GE(row, 0) << item.toStdString();
    form().CBoxExtension->setCurrentIndex(row);
}

void WindowTest::typeExtension(const QString& text) {
    form().CBoxExtension->setFocus();
    form().CBoxExtension->lineEdit()->selectAll();
    // Deletes the old text explicitly, as an empty `text` types nothing that would replace it.
    QTest::keyClick(form().CBoxExtension, Qt::Key_Backspace);
    QTest::keyClicks(form().CBoxExtension, text);
}

void WindowTest::typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    // Ctrl+A works for a text field and a spin box alike, where selectAll would need the field's
    // type.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void WindowTest::pasteInto(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

std::vector<std::string> WindowTest::fileList() {
    return form().FileListBox1->files().names();
}

std::vector<std::string> WindowTest::markedFiles() {
    std::vector<std::string> marked;
    for (int row = 0; row < form().FileListBox1->count(); ++row) {
        // List rows and fileList() positions correspond, so the result follows the list's order,
        // not that of the clicks.
        if (form().FileListBox1->selected(row)) marked.push_back(fileList()[row]);
    }
    return marked;
}

std::vector<std::string> WindowTest::processingList() {
    return form().ListBox1->entries();
}

}  // namespace tobrelk::testing
