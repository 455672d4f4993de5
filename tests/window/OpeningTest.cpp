#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include "WindowTest.h"
#include "processing/OpeningPaths.h"
#include "window/CommandLine.h"
#include "window/ErrorReport.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

// The window started in an empty directory, opened elsewhere from the command line or by
// dropping on it, as the program is.
class OpeningTest : public WindowTest {
  protected:
    OpeningTest() {
        for (const char* name : {"a.jpg", "b.jpg", "caf\xe9.jpg", "c.png"}) photos.write(name);
        photos.makeDirectory("album");
        others.write("d.jpg");
    }

    // Starts the program's way: the command line's paths, then the window opened on them.
    void startWith(Names arguments) {
        arguments.insert(arguments.begin(), "tobrelk");
        form().openOnPaths(window::readCommandLine(arguments).paths);
    }

    // What a file manager delivers when it drops files on the window (or on a control of it):
    // the drag entering it, then the drop if the window takes it. Answers the action taken,
    // IgnoreAction for none.
    Qt::DropAction drop(const Names& paths,
                        Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction,
                        QWidget* onto = nullptr) {
        QByteArray uris;
        for (const std::string& path : paths) {
            uris += "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
        }
        return dropUris(uris, offered, onto);
    }

    Qt::DropAction dropUris(const QByteArray& uris,
                            Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction,
                            QWidget* onto = nullptr) {
        QWidget* target = onto ? onto : &form();
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), uris);
        const QPointF centre = target->rect().center();
        QDragEnterEvent enter(centre.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted()) return Qt::IgnoreAction;
        QDropEvent dropped(centre, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
    }

    std::string shownDirectory() { return form().DirectoryListBox1->directory(); }
    std::string real(const TempDirectory& place) {
        return posixFileSystem.absoluteDirectory(place.path());
    }

    // The files that "Remplir la Boite de Selection" takes with the extension box left empty.
    Names filled() {
        click(form().Button1);
        return processingList();
    }

    // Starts with an entry in the processing list, which opening a directory empties.
    void startWithAnEntry() {
        directory.write("kept.txt");
        openWindow();
        fillInOrder({"kept.txt"});
    }

    TempDirectory photos;
    TempDirectory others;
};

TEST_F(OpeningTest, CommandLineOpensADirectoryAsTheUserChoosesOne) {
    startWithAnEntry();
    startWith({photos.path()});
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_EQ(posixFileSystem.currentDirectory(), real(photos));
    EXPECT_EQ(fileList(), (Names{"a.jpg", "b.jpg", "c.png", "caf\xe9.jpg"}));
    const auto& lines = form().DirectoryListBox1->lines();
    EXPECT_EQ(lines.pathAt(lines.rowCount() - 1), photos.pathOf("album"));
    EXPECT_GE(form().DriveComboBox1->currentIndex(), 0);
    EXPECT_TRUE(markedFiles().empty());
    EXPECT_TRUE(processingList().empty());
    EXPECT_TRUE(messages.boxes.empty());
}

// A name that is not UTF-8 is given as its bytes and found as them.
TEST_F(OpeningTest, CommandLineMarksTheFilesGivenReadyToFill) {
    openWindow();
    startWith({photos.pathOf("caf\xe9.jpg"), "--", photos.pathOf("a.jpg")});
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_EQ(markedFiles(), (Names{"a.jpg", "caf\xe9.jpg"}));
    EXPECT_EQ(filled(), (Names{"a.jpg", "caf\xe9.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "2");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(OpeningTest, RelativePathsResolveAgainstTheDirectoryStartedIn) {
    directory.write("x.jpg");
    directory.write("y.jpg");
    openWindow();
    startWith({"y.jpg", "./x.jpg"});
    EXPECT_EQ(shownDirectory(), real(directory));
    EXPECT_EQ(markedFiles(), (Names{"x.jpg", "y.jpg"}));
}

TEST_F(OpeningTest, WithoutArgumentsTheWindowStaysAsItStarted) {
    startWithAnEntry();
    startWith({});
    EXPECT_EQ(shownDirectory(), real(directory));
    EXPECT_EQ(processingList(), (Names{"kept.txt"}));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(OpeningTest, ArgumentsThatCannotBeOpenedChangeNothingAndAreToldInOneBox) {
    startWithAnEntry();
    startWith({photos.pathOf("a.jpg"), others.pathOf("d.jpg"), photos.pathOf("absent.jpg")});
    EXPECT_EQ(shownDirectory(), real(directory));
    EXPECT_EQ(processingList(), (Names{"kept.txt"}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, RecordingMessages::Kind::Error);
    EXPECT_EQ(messages.boxes[0].title, "Tobrelk");
    EXPECT_EQ(
        messages.boxes[0].text,
        QString::fromStdString(
            "Tobrelk s'ouvre sur un répertoire seul ou sur des fichiers d'un même "
            "répertoire\u00a0; "
            "il reste dans le répertoire affiché. Laissés de côté\u00a0:\n«\u00a0" +
            photos.pathOf("a.jpg") + "\u00a0»\u00a0: fichiers de plusieurs répertoires\n«\u00a0" +
            others.pathOf("d.jpg") + "\u00a0»\u00a0: fichiers de plusieurs répertoires\n«\u00a0" +
            photos.pathOf("absent.jpg") + "\u00a0»\u00a0: introuvable"));
}

TEST_F(OpeningTest, DroppingAFolderOpensIt) {
    startWithAnEntry();
    EXPECT_EQ(drop({photos.path()}), Qt::CopyAction);
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_EQ(fileList(), (Names{"a.jpg", "b.jpg", "c.png", "caf\xe9.jpg"}));
    EXPECT_TRUE(processingList().empty());
    EXPECT_TRUE(messages.boxes.empty());
}

// The processing list takes only its own entries dragged within it: files dropped on it open
// as on the rest of the window.
TEST_F(OpeningTest, DroppingOnTheProcessingListOpensAsOnTheWindow) {
    startWithAnEntry();
    EXPECT_EQ(drop({photos.path()}, Qt::CopyAction | Qt::MoveAction, form().ListBox1->viewport()),
              Qt::CopyAction);
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_TRUE(processingList().empty());
}

// File managers write a name that is not UTF-8 as its percent-encoded bytes.
TEST_F(OpeningTest, DroppingFilesOfOneDirectoryOpensItWithThemMarked) {
    openWindow();
    const QByteArray uris = "file://" + QByteArray::fromStdString(photos.path()) +
                            "/caf%E9.jpg\r\nfile://" + QByteArray::fromStdString(photos.path()) +
                            "/c.png\r\n";
    EXPECT_EQ(dropUris(uris), Qt::CopyAction);
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_EQ(filled(), (Names{"c.png", "caf\xe9.jpg"}));
}

// Taking the drop as a move could let the file manager delete the files it dropped.
TEST_F(OpeningTest, ADropIsNeverTakenAsAMove) {
    openWindow();
    EXPECT_EQ(drop({photos.pathOf("a.jpg")}, Qt::MoveAction), Qt::IgnoreAction);
    EXPECT_EQ(drop({photos.pathOf("a.jpg")}, Qt::MoveAction | Qt::LinkAction), Qt::LinkAction);
    EXPECT_EQ(markedFiles(), (Names{"a.jpg"}));
}

TEST_F(OpeningTest, ADropThatCannotBeOpenedIsRefusedAsOnTheCommandLine) {
    startWithAnEntry();
    const Names paths = {photos.path(), photos.pathOf("a.jpg")};
    drop(paths);
    startWith(paths);
    EXPECT_EQ(shownDirectory(), real(directory));
    EXPECT_EQ(processingList(), (Names{"kept.txt"}));
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0], messages.boxes[1]);
    EXPECT_NE(messages.boxes[0].text.indexOf("répertoire donné avec d'autres chemins"), -1);
}

TEST_F(OpeningTest, OnlyLocalFilesAreTaken) {
    openWindow();
    EXPECT_EQ(dropUris("https://example.org/a.jpg\r\n"), Qt::IgnoreAction);
    EXPECT_EQ(dropUris("file://" + QByteArray::fromStdString(photos.pathOf("a.jpg")) +
                       "\r\nhttps://example.org/a.jpg\r\n"),
              Qt::IgnoreAction);
    EXPECT_EQ(shownDirectory(), real(directory));
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace tobrelk::testing
