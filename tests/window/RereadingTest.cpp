#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

class RereadingTest : public WindowTest {
  protected:
    // Four photos, three of them collected in the order c, a, b, and b and d marked.
    void openOnPhotos() {
        createFiles({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
        openWindow();
        fillInOrder({"c.jpg", "a.jpg", "b.jpg"});
        markFiles({"d.jpg"});
    }

    QString note() { return form().StatusBar1->findChildren<QLabel*>().at(1)->text(); }
};

// F5, from any control, and a double-click on the line of the directory shown read it again:
// what came shows, the marks and the list stay, and the entries of files gone leave the list.
TEST_F(RereadingTest, F5AndADoubleClickOnTheDirectoryShownReadItAgain) {
    openOnPhotos();
    clickEntry(0);
    directory.remove("a.jpg");
    directory.remove("b.jpg");
    directory.write("e.jpg");
    directory.makeDirectory("new");
    form().Edit2->setFocus();
    pressKey(Qt::Key_F5);

    EXPECT_EQ(fileList(), (Names{"c.jpg", "d.jpg", "e.jpg"}));
    EXPECT_EQ(markedFiles(), (Names{"d.jpg"}));
    const auto& lines = form().DirectoryListBox1->lines();
    EXPECT_EQ(lines.pathAt(lines.rowCount() - 1), form().DirectoryListBox1->directory() + "/new");
    EXPECT_EQ(processingList(), (Names{"c.jpg"}));
    EXPECT_EQ(form().ListBox1->itemIndex(), 0) << "the entry selected stays so";
    EXPECT_EQ(form().eNbreFichiers->text(), "1");
    EXPECT_EQ(note(), "Répertoire relu\u00a0: 2 entrées retirées, leurs fichiers ont disparu");

    directory.remove("c.jpg");
    openDirectory(form().DirectoryListBox1->directory());
    EXPECT_EQ(fileList(), (Names{"d.jpg", "e.jpg"}));
    EXPECT_EQ(markedFiles(), (Names{"d.jpg"}));
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(note(), "Répertoire relu\u00a0: 1 entrée retirée, son fichier a disparu");

    pressKey(Qt::Key_F5);
    EXPECT_EQ(note(), "Répertoire relu");
    EXPECT_TRUE(messages.boxes.empty());
}

// "Actualiser" ends the file list's context menu, after a separator, and reads the directory
// again when chosen from the keyboard.
TEST_F(RereadingTest, TheFileListsContextMenuReadsItAgain) {
    openOnPhotos();
    directory.write("e.jpg");
    QStringList texts;
    form().FileListBox1->setFocus();
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (const QAction* action : menu->actions()) {
            texts.push_back(action->text() + "\t" + action->shortcut().toString());
        }
        pressKey(Qt::Key_Up);
        pressKey(Qt::Key_Return);
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
    });
    pressKey(Qt::Key_F10, Qt::ShiftModifier);

    EXPECT_EQ(texts, (QStringList{"Renommer selon des règles…\tCtrl+R", "\t",
                                  "Annuler le dernier renommage\tCtrl+Z",
                                  "Rétablir le renommage annulé\tCtrl+Shift+Z",
                                  "Historique des renommages…\tCtrl+H", "\t", "Actualiser\tF5"}));
    EXPECT_EQ(fileList(), (Names{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    EXPECT_EQ(markedFiles(), (Names{"b.jpg", "d.jpg"}));
    EXPECT_EQ(processingList(), (Names{"c.jpg", "a.jpg", "b.jpg"}));
    EXPECT_EQ(note(), "Répertoire relu");
}

}  // namespace
}  // namespace tobrelk::testing
