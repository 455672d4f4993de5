/*
 * Takes the directory the window shows away from it, by removal, refused access or a move, and
 * checks what the window reports and where it ends up. SetUp leaves the window in "photos" with
 * a.jpg and b.jpg in the processing list, so a test strikes after the list is filled and before
 * the click that uses it. Faults are planted in the shared fileSystem or made on disk through
 * directory. Message boxes are compared with their exact text and order, then the real files and
 * the window's lists are checked.
 */
#include <cerrno>

#include <fcntl.h>

#include <QAction>

#include "HostileTest.h"

namespace tobrelk::testing {
namespace {

using Box = RecordingMessages::Box;

// The window shows the subdirectory "photos", whose files are all in the processing list.
class DirectoryGoneTest : public HostileTest {
  public:
    void removeShown() { directory.removeAll(shown); }
    // Root ignores permission bits, so a directory without any is planted below.
    void makeShownUnreadable() {
        // Listing and renaming are refused by separate hooks, so both must be set. The files on
        // disk stay untouched, which lets the test still read them through directory and compare
        // them with what it remembered.
        fileSystem.unreadable.insert(photos());
        fileSystem.beforeRename = [](int, const auto&, const auto&) { return EACCES; };
    }

  protected:
    // The order matters: photos() is built from shown, and the files must exist before the window
    // lists them. The final assertion stops a test whose list was not filled, since later checks
    // expect both names in this order.
    void SetUp() override {
        shown = "photos";
        directory.makeDirectory(shown);
        createFiles({"a.jpg", "b.jpg"}, shown);
        openWindow(fileSystem);
        openDirectory(photos());
        chooseExtension("*.*");
        click(form().Button1);
        ASSERT_EQ(processingList(), (Names{"a.jpg", "b.jpg"}));
    }

    std::string photos() const { return directory.pathOf(shown); }

    // Builds the whole expected box, because tests compare boxes for equality. The no-break spaces
    // inside the quotes and before the colon are part of the text, so an ordinary space there
    // would fail the comparison.
    Box directoryError(const QString& failure, const QString& reason) const {
        return {RecordingMessages::Kind::Error, "Tobrelk",
                failure + " «\u00a0" + QString::fromStdString(photos()) +
                    "\u00a0»\u00a0: " + reason + "."};
    }
    // Opening a directory lists it before entering it.
    Box listingError(const QString& reason) const {
        return directoryError("Impossible de lire le répertoire", reason);
    }
    // The re-read after a run enters the directory first.
    Box enteringError(const QString& reason) const {
        return directoryError("Impossible d'ouvrir le répertoire", reason);
    }

    // The window works through this object, so hooks set after SetUp has opened the window still
    // take effect on its next calls.
    FaultyFileSystem fileSystem;
};

// What becomes of the directory while the window shows it.
struct Loss {
    // Becomes part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* label;
    // Points to a fixture method to run on the current test. The methods named in the parameter
    // list are public because that list is written outside the class.
    void (DirectoryGoneTest::*happen)();
    // Why its files cannot be renamed, and why it cannot be entered again.
    QString fileReason;
    QString directoryReason;
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.label;
}

class DirectoryGoneWhileShown : public DirectoryGoneTest,
                                public ::testing::WithParamInterface<Loss> {};

TEST_P(DirectoryGoneWhileShown, ReportsTheRenamingAndTheListingAndGoesOn) {
    (this->*GetParam().happen)();
    // Taken after the loss: for a removed directory nothing is left to remember, so
    // expectNothingLost then checks that the run created no file.
    remember();
    run({Renaming::Numeric, "1"});

    const QString& reason = GetParam().fileReason;
    // Stops here on another count, since the checks below index both boxes. The failed renames are
    // reported first, then the failure to read the directory again.
    ASSERT_EQ(messages.boxes.size(), 2u);
    // Numbering from 1 in list order intends a.jpg → 1.jpg and b.jpg → 2.jpg. Both lines carry the
    // same reason because the loss strikes the whole directory.
    EXPECT_EQ(messages.boxes[0].text,
              "2 fichiers n'ont pas été renommés\u00a0:\n«\u00a0a.jpg\u00a0» → "
              "«\u00a01.jpg\u00a0»\u00a0: " +
                  reason + "\n«\u00a0b.jpg\u00a0» → «\u00a02.jpg\u00a0»\u00a0: " + reason);
    EXPECT_EQ(messages.boxes[1], enteringError(GetParam().directoryReason));
    EXPECT_TRUE(processingList().empty());
    expectNothingLost();
    expectUsable();
}

INSTANTIATE_TEST_SUITE_P(
    Losses, DirectoryGoneWhileShown,
    ::testing::Values(Loss{"Removed", &DirectoryGoneTest::removeShown, "le fichier n'existe plus",
                           "le répertoire n'existe plus"},
                      Loss{"MadeUnreadable", &DirectoryGoneTest::makeShownUnreadable,
                           "accès refusé", "accès refusé"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DirectoryGoneTest, AnUnreadableDirectoryCannotBeOpenedAgainAndTheWindowStaysWhereItIs) {
    makeShownUnreadable();
    // The window is already in photos, so it goes to the parent first; the second call is then a
    // real attempt to enter, and the parent is where it must stay.
    openDirectory(directory.path());
    openDirectory(photos());
    EXPECT_EQ(messages.boxes, std::vector<Box>{listingError("accès refusé")});
    EXPECT_EQ(form().DirectoryListBox1->directory(), directory.path());
    expectUsable();
}

// Another program moves the directory away while a run renames in it, and puts a directory of
// its own at its path.
TEST_F(DirectoryGoneTest, AfterARunTheWindowShowsTheDirectoryTheRunUsedAndSaysItMoved) {
    fileSystem.beforeRename = [this](int call, const auto&, const auto&) {
        // The swap is made from inside the run, just before the rename of call 1 goes ahead.
        // Returning 0 plants no error, so the renames themselves are carried out.
        if (call == 1) {
            directory.rename("photos", "moved");
            directory.makeDirectory("photos");
            directory.write("photos/other.jpg", "other");
        }
        return 0;
    };
    run({Renaming::Numeric, "1"});

    // Each file's content is its first name, so moved/1.jpg holding "a.jpg" shows which file was
    // renamed. The other program's file must keep both its name and its content.
    EXPECT_EQ(
        directory.files(),
        (Files{{"moved/1.jpg", "a.jpg"}, {"moved/2.jpg", "b.jpg"}, {"photos/other.jpg", "other"}}));
    EXPECT_EQ(form().DirectoryListBox1->directory(), directory.pathOf("moved"));
    EXPECT_EQ(fileList(), (Names{"1.jpg", "2.jpg"}));
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{{RecordingMessages::Kind::Message, "Tobrelk",
                                 "Le répertoire a été déplacé pendant le renommage. Les fichiers "
                                 "renommés sont dans «\u00a0" +
                                     QString::fromStdString(directory.pathOf("moved")) +
                                     "\u00a0», qui est maintenant affiché\u00a0; «\u00a0" +
                                     QString::fromStdString(directory.pathOf("photos")) +
                                     "\u00a0» ne mène plus à ce répertoire."}}));

    // The undo puts the names back where the run gave them, not in the other directory.
    form().mnuAnnuler->trigger();
    EXPECT_EQ(
        directory.files(),
        (Files{{"moved/a.jpg", "a.jpg"}, {"moved/b.jpg", "b.jpg"}, {"photos/other.jpg", "other"}}));
    EXPECT_EQ(fileList(), (Names{"a.jpg", "b.jpg"}));
    // Still the one box from the run: the undo succeeds without a message of its own.
    EXPECT_EQ(messages.boxes.size(), 1u);
}

const Box kOk{RecordingMessages::Kind::Message, "Tobrelk", "Ok"};

Box sizeError(const QString& text) {
    return {RecordingMessages::Kind::Error, "Erreur", text};
}

TEST_F(DirectoryGoneTest, TheSizeReportOfARemovedDirectoryFindsNoFile) {
    directory.removeAll(shown);
    click(form().Button5);
    click(form().Button7);
    // Each file gives two boxes, the error and then an Ok, so two missing files make four boxes in
    // list order.
    EXPECT_EQ(messages.boxes, (std::vector<Box>{sizeError("File: a.jpg not found"), kOk,
                                                sizeError("File: b.jpg not found"), kOk}));
    EXPECT_TRUE(processingList().empty());
    expectUsable();
}

TEST_F(DirectoryGoneTest, TheSizeReportOnAReadOnlyFileSystemMeasuresNothingAndChangesNothing) {
    fileSystem.openError = [](const auto&, int flags) {
        // The access mode is a field of several bits and O_RDONLY is 0, so it has to be masked out
        // and compared. O_RDWR | O_CLOEXEC, for instance, masks to O_RDWR and gets EROFS, while a
        // plain read passes.
        return (flags & O_ACCMODE) != O_RDONLY ? EROFS : 0;
    };
    remember();
    click(form().Button5);
    click(form().Button7);
    const QString refused = " cannot be opened with access mode fmOpenWrite.";
    EXPECT_EQ(messages.boxes, (std::vector<Box>{sizeError("File: a.jpg" + refused), kOk,
                                                sizeError("File: b.jpg" + refused), kOk}));
    EXPECT_TRUE(processingList().empty());
    expectNothingLost();
    expectUsable();
}

}  // namespace
}  // namespace tobrelk::testing
