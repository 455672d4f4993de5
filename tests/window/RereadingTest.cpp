#include <algorithm>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>

#include "CaseName.h"
#include "FaultyFileSystem.h"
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

// Creates `path` from another process, as another program would.
void createFromAnotherProcess(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
        _exit(file >= 0 && close(file) == 0 ? 0 : 1);
    }
    int status = 1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(status, 0);
}

struct RunAside {
    const char* title;
    Renaming renaming;
    // Made by another process once the run has renamed a file, when not empty.
    std::string stranger;
};

void PrintTo(const RunAside& runAside, std::ostream* out) {
    *out << runAside.title;
}

class FileListAfterRunTest : public WindowTest, public ::testing::WithParamInterface<RunAside> {};

// The file list after a run, worked out from what the run did when nothing else changed the
// directory, shows what reading the directory again shows.
TEST_P(FileListAfterRunTest, ShowsWhatAReReadShows) {
    createFiles({"b.jpg", "a.jpg", "C.png", "d.jpg", "e.png"});
    FaultyFileSystem disk;
    const std::string stranger = GetParam().stranger;
    disk.beforeRename = [&](int call, const auto&, const auto&) {
        if (call == 2 && !stranger.empty()) createFromAnotherProcess(directory.pathOf(stranger));
        return 0;
    };
    openWindow(disk);
    fillInOrder({"e.png", "a.jpg", "C.png"});
    run(GetParam().renaming);
    const Names afterRun = fileList();
    ASSERT_FALSE(afterRun.empty());
    pressKey(Qt::Key_F5);
    EXPECT_EQ(afterRun, fileList());
    if (!stranger.empty()) {
        EXPECT_NE(std::find(afterRun.begin(), afterRun.end(), stranger), afterRun.end());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FileListAfterRunTest,
    ::testing::Values(RunAside{"numbered", {Renaming::Numeric, "7"}, ""},
                      RunAside{"numbered beside a stranger", {Renaming::Numeric, "7"}, "0010.jpg"},
                      RunAside{"prefixed beside a stranger", {Renaming::Before, "x_"}, "B.JPG"},
                      RunAside{"made hidden", {Renaming::Before, "."}, ""}),
    [](const auto& info) { return caseName(info.param.title); });

}  // namespace
}  // namespace tobrelk::testing
