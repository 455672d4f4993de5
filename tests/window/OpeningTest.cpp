#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>

#include "CaseName.h"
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

    // The status bar's right panel, which notes what the last opening took.
    QString note() { return form().StatusBar1->findChildren<QLabel*>().at(1)->text(); }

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
TEST_F(OpeningTest, CommandLineTakesTheFilesGivenByTheirBytes) {
    openWindow();
    startWith({photos.pathOf("caf\xe9.jpg"), "--", photos.pathOf("a.jpg")});
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_EQ(processingList(), (Names{"caf\xe9.jpg", "a.jpg"}));
    EXPECT_EQ(markedFiles(), (Names{"a.jpg", "caf\xe9.jpg"}));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(OpeningTest, RelativePathsResolveAgainstTheDirectoryStartedIn) {
    directory.write("x.jpg");
    directory.write("y.jpg");
    openWindow();
    startWith({"y.jpg", "./x.jpg", "y.jpg"});
    EXPECT_EQ(shownDirectory(), real(directory));
    EXPECT_EQ(processingList(), (Names{"y.jpg", "x.jpg"}));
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
    openWindow();
    EXPECT_EQ(drop({photos.path()}), Qt::CopyAction);
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_EQ(fileList(), (Names{"a.jpg", "b.jpg", "c.png", "caf\xe9.jpg"}));
    EXPECT_TRUE(processingList().empty());
    EXPECT_TRUE(messages.boxes.empty());
}

// The processing list takes only its own entries dragged within it: files dropped on it open
// as on the rest of the window, once the user agrees to empty it.
TEST_F(OpeningTest, DroppingOnTheProcessingListOpensAsOnTheWindow) {
    startWithAnEntry();
    messages.answers = {0};
    EXPECT_EQ(drop({photos.path()}, Qt::CopyAction | Qt::MoveAction, form().ListBox1->viewport()),
              Qt::CopyAction);
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(messages.boxes.size(), 1u);
}

// File managers write a name that is not UTF-8 as its percent-encoded bytes.
TEST_F(OpeningTest, DroppingFilesOfOneDirectoryOpensItWithThemInTheList) {
    openWindow();
    const QByteArray uris = "file://" + QByteArray::fromStdString(photos.path()) +
                            "/caf%E9.jpg\r\nfile://" + QByteArray::fromStdString(photos.path()) +
                            "/c.png\r\n";
    EXPECT_EQ(dropUris(uris), Qt::CopyAction);
    EXPECT_EQ(shownDirectory(), real(photos));
    EXPECT_EQ(processingList(), (Names{"caf\xe9.jpg", "c.png"}));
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

// One case of opening the window on paths, below the directory it starts in, which holds no
// file: "one" holds two photos, "bare" two photos beside a file without an extension (which
// "Remplir" would take with the extension box left empty), "two" one photo.
struct OpeningCase {
    const char* title;
    Names given;
    // Below the start directory; empty for the start directory itself.
    std::string shown;
    Names entries;
    Names marked;
    QString count;
    QString digits;
    QString note;
    // Whether one box says why the paths were left out.
    bool refused;
};

void PrintTo(const OpeningCase& opening, std::ostream* out) {
    *out << opening.title;
}

class OpeningCases : public OpeningTest, public ::testing::WithParamInterface<OpeningCase> {};

// From the command line and by a drop alike, the processing list takes exactly the files given,
// in the order given, as a fill would count them.
TEST_P(OpeningCases, TakeExactlyTheFilesGiven) {
    const OpeningCase& opening = GetParam();
    for (const char* folder : {"one", "bare", "two"}) directory.makeDirectory(folder);
    createFiles({"c.jpg", "d.jpg"}, "one");
    createFiles({"c.jpg", "d.jpg", "README"}, "bare");
    createFiles({"e.jpg"}, "two");
    Names paths;
    for (const std::string& path : opening.given) paths.push_back(directory.pathOf(path));
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "command line");
        messages.boxes.clear();
        openWindow();
        if (dropped) {
            drop(paths);
        } else {
            startWith(paths);
        }
        EXPECT_EQ(shownDirectory(),
                  opening.shown.empty() ? real(directory) : real(directory) + "/" + opening.shown);
        EXPECT_EQ(processingList(), opening.entries);
        EXPECT_EQ(markedFiles(), opening.marked);
        EXPECT_EQ(form().eNbreFichiers->text(), opening.count);
        EXPECT_EQ(form().eNbreChiffres->text(), opening.digits);
        EXPECT_EQ(note(), opening.note);
        EXPECT_EQ(messages.boxes.size(), opening.refused ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpeningCases,
    ::testing::Values(
        OpeningCase{"files of one folder",
                    {"one/d.jpg", "one/c.jpg"},
                    "one",
                    {"d.jpg", "c.jpg"},
                    {"c.jpg", "d.jpg"},
                    "2",
                    "1",
                    "2 fichiers ajoutés à la liste",
                    false},
        OpeningCase{"beside a file without extension",
                    {"bare/c.jpg", "bare/d.jpg"},
                    "bare",
                    {"c.jpg", "d.jpg"},
                    {"c.jpg", "d.jpg"},
                    "2",
                    "1",
                    "2 fichiers ajoutés à la liste",
                    false},
        OpeningCase{"one file",
                    {"bare/README"},
                    "bare",
                    {"README"},
                    {"README"},
                    "1",
                    "1",
                    "1 fichier ajouté à la liste",
                    false},
        OpeningCase{"a folder", {"bare"}, "bare", {}, {}, "", "", "", false},
        OpeningCase{
            "files of two folders", {"one/c.jpg", "two/e.jpg"}, "", {}, {}, "", "", "", true}),
    testing::NamedByPrintTo());

// Opened on two photos beside a file without an extension, a numbering renames the two photos
// and nothing else.
TEST_F(OpeningTest, NumberingAfterOpeningOnFilesRenamesOnlyThem) {
    directory.makeDirectory("bare");
    createFiles({"c.jpg", "d.jpg", "README"}, "bare");
    openWindow();
    startWith({directory.pathOf("bare/d.jpg"), directory.pathOf("bare/c.jpg")});
    click(form().Button3);
    EXPECT_EQ(directory.files(),
              (std::map<std::string, std::string>{
                  {"bare/1.jpg", "d.jpg"}, {"bare/2.jpg", "c.jpg"}, {"bare/README", "README"}}));
    EXPECT_TRUE(messages.boxes.empty());
}

// Files of the directory shown join the list after its entries, which keep their order; a file
// the list holds already is not added again.
TEST_F(OpeningTest, ADropFromTheDirectoryShownAddsToTheListWithoutDuplicates) {
    createFiles({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    openWindow();
    fillInOrder({"c.jpg", "a.jpg"});
    EXPECT_EQ(drop({directory.pathOf("b.jpg"), directory.pathOf("a.jpg"), directory.pathOf("d.jpg"),
                    directory.pathOf("b.jpg")}),
              Qt::CopyAction);
    EXPECT_EQ(processingList(), (Names{"c.jpg", "a.jpg", "b.jpg", "d.jpg"}));
    EXPECT_EQ(markedFiles(), (Names{"a.jpg", "b.jpg", "d.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "4");
    EXPECT_EQ(form().eNbreChiffres->text(), "1");
    EXPECT_EQ(note(), "2 fichiers ajoutés à la liste, 1 y était déjà");
    EXPECT_TRUE(messages.boxes.empty());

    // The directory shown, dropped, is read again with the list kept.
    directory.write("e.jpg");
    drop({directory.path()});
    EXPECT_EQ(fileList(), (Names{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    EXPECT_EQ(processingList(), (Names{"c.jpg", "a.jpg", "b.jpg", "d.jpg"}));
    EXPECT_TRUE(messages.boxes.empty());
}

struct DropElsewhere {
    const char* title;
    RecordingMessages::Answer answer;
    bool opened;
};

void PrintTo(const DropElsewhere& drop, std::ostream* out) {
    *out << drop.title;
}

class DropElsewhereTest : public OpeningTest,
                          public ::testing::WithParamInterface<DropElsewhere> {};

// A drop that opens another directory asks before it empties the list; a reflexive Enter or
// Escape keeps it, as it was, in the directory shown.
TEST_P(DropElsewhereTest, AsksBeforeEmptyingTheList) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    fillInOrder({"b.jpg"});
    messages.answers = {GetParam().answer};
    drop({photos.pathOf("b.jpg"), photos.pathOf("a.jpg")});
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0],
              (RecordingMessages::Box{RecordingMessages::Kind::Question, "Tobrelk",
                                      QString::fromStdString("Vider la liste et ouvrir «\u00a0" +
                                                             real(photos) + "\u00a0»\u00a0?"),
                                      "Vider et ouvrir|Ne rien faire"}));
    if (GetParam().opened) {
        EXPECT_EQ(shownDirectory(), real(photos));
        EXPECT_EQ(processingList(), (Names{"b.jpg", "a.jpg"}));
        EXPECT_EQ(markedFiles(), (Names{"a.jpg", "b.jpg"}));
    } else {
        EXPECT_EQ(shownDirectory(), real(directory));
        EXPECT_EQ(processingList(), (Names{"b.jpg"}));
        EXPECT_EQ(markedFiles(), (Names{"b.jpg"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DropElsewhereTest,
                         ::testing::Values(DropElsewhere{"Enter", Qt::Key_Return, false},
                                           DropElsewhere{"Escape", Qt::Key_Escape, false},
                                           DropElsewhere{"empty and open", 0, true}),
                         testing::NamedByPrintTo());

}  // namespace
}  // namespace tobrelk::testing
