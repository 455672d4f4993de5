/*
 * Runs are made through the window and then taken back from a list's context menu or with Ctrl+Z,
 * and the disk is compared with its state before the run. File contents serve as identity: they do
 * not change when a name does, so a map from name to content shows which file ended up where. The
 * tests cover successive undos, files that can't be restored, the start number, a run made in
 * another directory, and which controls leave Ctrl+Z to the undo. Undo needs an earlier run that
 * renamed something, and Ctrl+Z needs the window to be active.
 */
#include <cerrno>
#include <map>

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "CaseName.h"
#include "FaultyFileSystem.h"
#include "WindowTest.h"
#include "platform/ErrorText.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using Box = RecordingMessages::Box;

class UndoTest : public WindowTest {
  protected:
    // Starts the window active, as Ctrl+Z reaches only the window the user works in.
    void openActiveWindow() {
        openWindow();
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    // A run empties the processing list, so this is called again before another run on the same
    // files.
    void fillWithJpegs() {
        chooseExtension(".jpg");
        click(form().Button1);
    }

    // The undo entry of a list's context menu.
    QAction* undoEntry(QWidget* list) {
        // Qt shows a widget's actions as its context menu only under this policy; otherwise the
        // entry could exist without the user being able to reach it.
        EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (QAction* action : list->actions()) {
            if (action->text() == "Annuler le dernier renommage") return action;
        }
        ADD_FAILURE() << "no undo entry in " << list->objectName().toStdString();
        return nullptr;
    }

    void undoFromMenu() { undoEntry(form().FileListBox1)->trigger(); }

    void pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // The focused control decides what a key means: Ctrl+Z edits text in a text field and
        // undoes the run elsewhere.
        control->setFocus();
        QTest::keyClick(control, key, modifiers);
    }
};

// How a run is started: with "Nommage Numérique" from a start number, or with
// "Nommage Texte" and one of its radio buttons.
struct RunCase {
    const char* title;
    Names files;
    // The processing list, in this order.
    Names listed;
    // The value is the start number for a numeric run and the text for the other modes.
    Renaming renaming;
    // Maps each name on disk to its content, which is the file's first name: {"1.jpg", "a.jpg"}
    // says that a.jpg is now called 1.jpg.
    Files afterRun;
};

void PrintTo(const RunCase& runCase, std::ostream* out) {
    *out << runCase.title;
}

class UndoRunTest : public UndoTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(UndoRunTest, GivesEveryFileItsOldNameBack) {
    const RunCase& runCase = GetParam();
    createFiles(runCase.files);
    const Files before = directory.contents();
    openWindow();
    // Taken before the run, so that the list shown after the undo can be checked as well as the
    // disk.
    const Names listedBefore = fileList();
    fillInOrder(runCase.listed);
    run(runCase.renaming);
    // Stops here if the run itself went wrong, since undoing a run that did nothing would also
    // match the state before.
    ASSERT_EQ(directory.contents(), runCase.afterRun);

    undoFromMenu();
    EXPECT_EQ(directory.contents(), before);
    EXPECT_EQ(fileList(), listedBefore);
    // An undo that restores every file in the shown directory needs no message.
    EXPECT_TRUE(messages.boxes.empty());
}

// In the chain, numbering from 2 sends 1.jpg to 2.jpg while 2.jpg is still in use, and the undo
// meets the same overlap the other way round. The swap leaves the same two names on disk, so only
// the contents reveal it. The bytes FF FE are not valid UTF-8 and would be lost in a conversion to
// text and back, so the old name has to be kept as bytes. Erasing "img_" from "IMG_1.jpg" loses
// its case, which the undo must still give back.
INSTANTIATE_TEST_SUITE_P(
    Runs, UndoRunTest,
    ::testing::Values(RunCase{"numbering",
                              {"a.jpg", "b.png", "c.jpg"},
                              {"a.jpg", "b.png", "c.jpg"},
                              {Renaming::Numeric, "1"},
                              {{"1.jpg", "a.jpg"}, {"2.png", "b.png"}, {"3.jpg", "c.jpg"}}},
                      RunCase{"renumbering a chain",
                              {"1.jpg", "2.jpg", "3.jpg"},
                              {"1.jpg", "2.jpg", "3.jpg"},
                              {Renaming::Numeric, "2"},
                              {{"2.jpg", "1.jpg"}, {"3.jpg", "2.jpg"}, {"4.jpg", "3.jpg"}}},
                      RunCase{"numbering a swap",
                              {"1.jpg", "2.jpg"},
                              {"2.jpg", "1.jpg"},
                              {Renaming::Numeric, "1"},
                              {{"1.jpg", "2.jpg"}, {"2.jpg", "1.jpg"}}},
                      RunCase{"numbering a name that is not UTF-8",
                              {"\xff\xfe.jpg"},
                              {"\xff\xfe.jpg"},
                              {Renaming::Numeric, "1"},
                              {{"1.jpg", "\xff\xfe.jpg"}}},
                      RunCase{"placing a text before the names",
                              {"a.jpg", "b.png"},
                              {"a.jpg", "b.png"},
                              {Renaming::Before, "2021_"},
                              {{"2021_a.jpg", "a.jpg"}, {"2021_b.png", "b.png"}}},
                      RunCase{"erasing a text from the names",
                              {"IMG_1.jpg", "img_2.jpg"},
                              {"IMG_1.jpg", "img_2.jpg"},
                              {Renaming::Erase, "img_"},
                              {{"1.jpg", "IMG_1.jpg"}, {"2.jpg", "img_2.jpg"}}}),
    testing::NamedByPrintTo());

TEST_F(UndoTest, AFileGoneOrWhoseOldNameIsTakenStaysAsItIsAndIsReported) {
    createFiles({"a.jpg", "b.jpg", "c.jpg"});
    openWindow();
    fillWithJpegs();
    click(form().Button3);
    // The run gave a, b and c the names 1, 2 and 3. Removing 1.jpg takes away the file to restore,
    // and writing b.jpg occupies the old name of 2.jpg.
    directory.remove("1.jpg");
    directory.write("b.jpg", "newcomer");

    undoFromMenu();
    // The newcomer is not overwritten, and c.jpg comes back although the two files before it
    // failed.
    EXPECT_EQ(directory.contents(),
              (Files{{"2.jpg", "b.jpg"}, {"b.jpg", "newcomer"}, {"c.jpg", "c.jpg"}}));
    EXPECT_EQ(fileList(), (Names{"2.jpg", "b.jpg", "c.jpg"}));
    // Each line reads in the direction of the undo, from the run's name to the old one.
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{
                  {RecordingMessages::Kind::Error, "Tobrelk",
                   "2 fichiers n'ont pas été renommés\u00a0:\n"
                   "«\u00a01.jpg\u00a0» → «\u00a0a.jpg\u00a0»\u00a0: le fichier n'existe plus\n"
                   "«\u00a02.jpg\u00a0» → «\u00a0b.jpg\u00a0»\u00a0: existe déjà"}}));
}

TEST_F(UndoTest, ASecondUndoDoesNothing) {
    createFiles({"a.jpg"});
    openActiveWindow();
    fillWithJpegs();
    click(form().Button3);
    undoFromMenu();
    // This stranger bears the name the run had given. An undo that still remembered the run would
    // try to rename it and report a failure, because a.jpg exists again.
    directory.write("1.jpg", "newcomer");

    undoFromMenu();
    // The shortcut is tried as well as the menu entry, as either could start a second undo.
    pressKey(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "newcomer"}, {"a.jpg", "a.jpg"}}));
    EXPECT_TRUE(messages.boxes.empty());
}

// Each Ctrl+Z takes back the run before the one the last took back.
TEST_F(UndoTest, EachUndoTakesBackTheRunBefore) {
    createFiles({"a.jpg"});
    openWindow();
    fillWithJpegs();
    click(form().Button3);
    fillInOrder({"1.jpg"});
    typeInto(form().Edit2, "x_");
    // No radio button is chosen here, and the text goes before the name: a.jpg has become 1.jpg
    // and now x_1.jpg. The undos below walk back through these names in turn.
    click(form().Button2);
    ASSERT_EQ(directory.names(), (Names{"x_1.jpg"}));

    undoFromMenu();
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "a.jpg"}}));
    undoFromMenu();
    EXPECT_EQ(directory.contents(), (Files{{"a.jpg", "a.jpg"}}));
}

// A second Enter comes easily; neither it nor a text run that changes no name may cost the
// undo of the run before.
TEST_F(UndoTest, ARunThatRenamedNothingKeepsTheUndoOfTheRunBefore) {
    createFiles({"a.jpg", "b.jpg"});
    openActiveWindow();
    fillWithJpegs();
    // Enter in the text field starts a numbering run, not a text run.
    pressKey(form().Edit2, Qt::Key_Return);
    ASSERT_EQ(directory.names(), (Names{"1.jpg", "2.jpg"}));
    // The first run emptied the processing list, so this Enter has nothing to rename.
    pressKey(form().Edit2, Qt::Key_Return);
    fillInOrder({"1.jpg"});
    // Edit2 is still empty, so the new name of 1.jpg equals its old one.
    click(form().Button2);
    ASSERT_EQ(directory.names(), (Names{"1.jpg", "2.jpg"}));

    EXPECT_TRUE(undoEntry(form().ListBox1)->isEnabled());
    pressKey(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    // Had either empty run been remembered, this one undo would have been spent on it and the
    // files would still be 1.jpg and 2.jpg.
    EXPECT_EQ(directory.contents(), (Files{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}}));
}

TEST_F(UndoTest, UndoingANumberingGivesTheStartNumberBackUnlessTheUserChangedIt) {
    createFiles({"a.jpg", "b.jpg"});
    openActiveWindow();
    fillWithJpegs();
    typeInto(form().spinNbreDepart, "5");
    pressKey(form().Edit2, Qt::Key_Return);
    // Two files took the numbers 5 and 6, so the field moves on to 7 for the next run.
    ASSERT_EQ(form().spinNbreDepart->text(), "7");
    pressKey(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(directory.names(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(form().spinNbreDepart->text(), "5");

    // The second round starts from the 5 just given back and again leaves 7. The user then types
    // 20, which the undo must not replace.
    fillWithJpegs();
    pressKey(form().Edit2, Qt::Key_Return);
    typeInto(form().spinNbreDepart, "20");
    pressKey(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(directory.names(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(form().spinNbreDepart->text(), "20");
}

TEST_F(UndoTest, UndoesTheRunInItsOwnDirectoryAfterAChangeOfDirectory) {
    directory.makeDirectory("sub");
    directory.write("sub/a.jpg", "A");
    directory.write("top.jpg", "top");
    openWindow();
    openDirectory(directory.pathOf("sub"));
    fillWithJpegs();
    click(form().Button3);
    ASSERT_TRUE(directory.exists("sub/1.jpg"));
    openDirectory(directory.path());

    // The run's directory is no longer the one shown, so the undo asks first; the prepared answer
    // 0 lets it go ahead.
    messages.answers = {0};
    undoFromMenu();
    EXPECT_EQ(directory.read("sub/a.jpg"), "A");
    EXPECT_FALSE(directory.exists("sub/1.jpg"));
    // The list goes on showing the top directory, where the undo changed nothing.
    EXPECT_EQ(fileList(), (Names{"top.jpg"}));
    // The undo works in "sub" but must hand the process back to the shown directory.
    EXPECT_EQ(posixFileSystem.currentDirectory(), directory.path());
    ASSERT_EQ(messages.boxes.size(), 2U);
    EXPECT_EQ(messages.boxes[0].kind, RecordingMessages::Kind::Question);
    // The result is announced here because the shown list can't reveal a change made elsewhere.
    EXPECT_EQ(messages.boxes[1].text,
              QString::fromStdString("Dans « " + directory.pathOf("sub") +
                                     " », 1 fichier a retrouvé son ancien nom."));
}

// Bare names of later runs must not land in the run's directory.
TEST_F(UndoTest, ComesBackToTheShownDirectoryEvenWhenItCannotBeListed) {
    directory.makeDirectory("sub");
    directory.write("sub/a.jpg", "A");
    FaultyFileSystem fileSystem;
    bool refused = false;
    // The shown directory can no longer be listed, once the test says so.
    fileSystem.listingError = [&](const std::string& listed) {
        return refused && listed == directory.path() ? EACCES : 0;
    };
    openWindow(fileSystem);
    openDirectory(directory.pathOf("sub"));
    fillWithJpegs();
    click(form().Button3);
    openDirectory(directory.path());
    // Set after the change of directory above, which itself has to list this directory, and before
    // the undo, whose return to it must fail.
    refused = true;

    messages.answers = {0};
    undoFromMenu();
    EXPECT_EQ(directory.read("sub/a.jpg"), "A");
    EXPECT_EQ(fileSystem.currentDirectory(), directory.path());
    ASSERT_EQ(messages.boxes.size(), 3U);
    // The test before this one checks the question and the result of such an undo, so just the
    // last box is compared here.
    messages.boxes.erase(messages.boxes.begin(), messages.boxes.begin() + 2);
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{
                  {RecordingMessages::Kind::Error, "Tobrelk",
                   QString::fromStdString("Impossible de lire le répertoire «\u00a0" +
                                          directory.path() + "\u00a0»\u00a0: " +
                                          platform::describeError(platform::SystemError(EACCES),
                                                                  platform::Subject::Directory) +
                                          ".")}}));
}

TEST_F(UndoTest, CtrlZOutsideTheTextFieldsUndoesARunStartedByEnter) {
    createFiles({"a.jpg", "b.jpg"});
    openActiveWindow();
    // None of these takes typed text: two lists, the directory list, a radio button and a push
    // button.
    QWidget* const controls[] = {form().FileListBox1, form().ListBox1, form().DirectoryListBox1,
                                 form().RadioButton1, form().Button1};
    for (QWidget* control : controls) {
        fillWithJpegs();
        pressKey(form().FileListBox1, Qt::Key_Return);
        ASSERT_EQ(directory.names(), (Names{"1.jpg", "2.jpg"}));
        // The run moved the start number to 3. Putting 1 back lets the next pass expect 1.jpg and
        // 2.jpg again.
        form().spinNbreDepart->setValue(1);

        pressKey(control, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(directory.contents(), (Files{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}}))
            << control->objectName().toStdString();
    }
}

TEST_F(UndoTest, CtrlZInATextFieldKeepsItsOwnMeaning) {
    createFiles({"a.jpg"});
    openActiveWindow();
    fillWithJpegs();
    typeInto(form().Edit2, "abc");
    pressKey(form().Edit2, Qt::Key_Return);
    ASSERT_EQ(directory.names(), (Names{"1.jpg"}));

    pressKey(form().Edit2, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z took back typing in the field, so "abc" is no longer there.
    EXPECT_NE(form().Edit2->text(), "abc");
    QWidget* const textFields[] = {form().CBoxExtension, form().spinNbreDepart,
                                   form().eNbreFichiers, form().eNbreChiffres};
    // The extension box, the start number and the two other number fields must keep the key to
    // themselves too.
    for (QWidget* field : textFields) pressKey(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(directory.names(), (Names{"1.jpg"}));
    // The entry is still enabled, so none of those key presses used up the undo.
    EXPECT_TRUE(undoEntry(form().ListBox1)->isEnabled());
}

TEST_F(UndoTest, BothListsOfferTheUndoOnlyWhileThereIsOne) {
    createFiles({"a.jpg"});
    openWindow();
    QAction* const entries[] = {undoEntry(form().FileListBox1), undoEntry(form().ListBox1)};
    // Reads both entries afresh at each call, so the same two actions are followed through the run
    // and its undo.
    const auto enabled = [&] {
        return std::vector<bool>{entries[0]->isEnabled(), entries[1]->isEnabled()};
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false}));
    fillWithJpegs();
    click(form().Button3);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true}));
    undoFromMenu();
    // The one run has been taken back and no earlier one remains, so both entries are disabled
    // again.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace tobrelk::testing
