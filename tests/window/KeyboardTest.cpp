#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

class KeyboardTest : public WindowTest {};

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

}  // namespace
}  // namespace tobrelk::testing
