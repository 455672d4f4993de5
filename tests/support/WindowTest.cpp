#include "WindowTest.h"

#include <unistd.h>

#include <algorithm>

namespace tobrelk::testing {

void WindowTest::openWindow() {
    openWindow(posixFileSystem);
}

void WindowTest::openWindow(platform::FileSystem& fileSystem) {
    ASSERT_EQ(chdir(directory.path().c_str()), 0);
    form_ = std::make_unique<window::TFormTobrelk>(fileSystem, messages);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowTest::click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QRect WindowTest::fileRect(const std::string& name) {
    const auto& names = form().FileListBox1->files().names();
    const auto found = std::find(names.begin(), names.end(), name);
    EXPECT_NE(found, names.end()) << name;
    const QModelIndex index =
        form().FileListBox1->files().index(static_cast<int>(found - names.begin()));
    form().FileListBox1->scrollTo(index);
    return form().FileListBox1->visualRect(index);
}

void WindowTest::clickFile(const std::string& name, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(form().FileListBox1->viewport(), Qt::LeftButton, modifiers,
                      fileRect(name).center());
}

void WindowTest::doubleClickFile(const std::string& name) {
    QTest::mouseDClick(form().FileListBox1->viewport(), Qt::LeftButton, Qt::NoModifier,
                       fileRect(name).center());
}

void WindowTest::chooseExtension(const QString& item) {
    const int row = form().CBoxExtension->findText(item);
    ASSERT_GE(row, 0) << item.toStdString();
    form().CBoxExtension->setCurrentIndex(row);
}

void WindowTest::typeExtension(const QString& text) {
    form().CBoxExtension->setFocus();
    form().CBoxExtension->lineEdit()->selectAll();
    QTest::keyClick(form().CBoxExtension, Qt::Key_Backspace);
    QTest::keyClicks(form().CBoxExtension, text);
}

void WindowTest::typeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

std::vector<std::string> WindowTest::fileList() {
    return form().FileListBox1->files().names();
}

std::vector<std::string> WindowTest::markedFiles() {
    std::vector<std::string> marked;
    for (int row = 0; row < form().FileListBox1->count(); ++row) {
        if (form().FileListBox1->selected(row)) marked.push_back(fileList()[row]);
    }
    return marked;
}

std::vector<std::string> WindowTest::processingList() {
    return form().ListBox1->entries();
}

}  // namespace tobrelk::testing
