#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/mount.h>
#include <unistd.h>

#include <QAction>
#include <QFile>

#include "HeldLock.h"
#include "WindowTest.h"
#include "history/Journal.h"
#include "platform/JournalFiles.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using Box = RecordingMessages::Box;

class JournalTest : public WindowTest {
  protected:
    std::uint64_t inodeOf(const std::string& name) {
        for (const auto& entry : posixFileSystem.listEntries(directory.path())) {
            if (entry.name == name) return entry.inode;
        }
        ADD_FAILURE() << "no " << name;
        return 0;
    }

    // The journal a swap of "a" and "b" leaves when killed halfway: "a" has stepped aside under
    // a temporary name and "b" has taken its name.
    void leaveHalfDoneSwap() {
        createFiles({"a", "b"});
        const std::uint64_t a = inodeOf("a");
        const std::uint64_t b = inodeOf("b");
        history::RunJournal journal{
            .run = {.directory = directory.path(),
                    .identity = posixFileSystem.directoryIdentity(directory.path()),
                    .startBefore = 1,
                    .startAfter = 1},
            .steps = {{"a", ".tobrelk-0", a}, {"b", "a", b}, {".tobrelk-0", "b", a}}};
        platform::JournalFiles(stateHome.path() + "/tobrelk")
            .write("run-1.journal", history::formatJournal(journal));
        directory.rename("a", ".tobrelk-0");
        directory.rename("b", "a");
    }

    // The journal of a run in "photos" that stopped before renaming its file "a"; "photos" is
    // then moved away, and `another` directory takes its path if asked.
    void leaveRunInPhotosThatCannotBeResumed(bool another) {
        directory.makeDirectory("photos");
        directory.write("photos/a", "a");
        const auto identity = posixFileSystem.directoryIdentity(directory.pathOf("photos"));
        history::RunJournal journal{.run = {.directory = directory.pathOf("photos"),
                                            .identity = identity,
                                            .startBefore = 1,
                                            .startAfter = 1},
                                    .steps = {{"a", "b", 1}}};
        platform::JournalFiles(stateHome.path() + "/tobrelk")
            .write("run-1.journal", history::formatJournal(journal));
        directory.rename("photos", "moved");
        if (another) directory.makeDirectory("photos");
    }

    // Closes the program and starts it again, as a user does.
    void restart() {
        openWindow();
        form().takeUpJournals();
    }

    void numberAllJpegs() {
        chooseExtension(".jpg");
        click(form().Button1);
        click(form().Button3);
    }

    void undo() {
        for (QAction* action : form().FileListBox1->actions()) {
            if (action->text() == "Annuler le dernier renommage") return action->trigger();
        }
        ADD_FAILURE() << "no undo entry";
    }

    // Puts "q" before the name of every file shown.
    void putQBeforeEveryName() {
        chooseExtension("*.*");
        click(form().Button1);
        typeInto(form().Edit2, "q");
        click(form().RadioButton1);
        click(form().Button2);
    }

    // The question about the half-done swap, its files counted as given.
    QString swapQuestion(const std::string& counts) {
        return QString::fromStdString("Un renommage a été interrompu dans «\u00a0" +
                                      directory.path() + "\u00a0».\n" + counts +
                                      "\nTerminer ce renommage, ou rendre à chaque fichier son "
                                      "ancien nom\u00a0?");
    }

    std::string journals() const { return stateHome.path() + "/tobrelk"; }
};

struct StartUpCase {
    const char* title;
    RecordingMessages::Answer answer;
    Files after;
    // Whether the question comes again at the next start.
    bool askedAgain;
};

class StartUpQuestion : public JournalTest, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpQuestion, BringsTheFilesOfAnInterruptedRunToTheEndChosen) {
    leaveHalfDoneSwap();
    messages.answers = {GetParam().answer};
    restart();
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_EQ(messages.boxes[0],
              (Box{RecordingMessages::Kind::Question, "Tobrelk",
                   swapQuestion("1 fichier a déjà son nouveau nom, 1 pas encore."),
                   "Terminer|Revenir en arrière|Plus tard"}));
    EXPECT_EQ(directory.contents(), GetParam().after);

    messages.boxes.clear();
    restart();
    EXPECT_EQ(messages.boxes.size(), GetParam().askedAgain ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, StartUpQuestion,
    ::testing::Values(StartUpCase{"Finish", 0, {{"a", "b"}, {"b", "a"}}, false},
                      StartUpCase{"GoBack", 1, {{"a", "a"}, {"b", "b"}}, false},
                      StartUpCase{"Later", 2, {{".tobrelk-0", "a"}, {"a", "b"}}, true},
                      // A reflexive key at start-up leaves the run for later.
                      StartUpCase{"Enter", Qt::Key_Return, {{".tobrelk-0", "a"}, {"a", "b"}}, true},
                      StartUpCase{
                          "Escape", Qt::Key_Escape, {{".tobrelk-0", "a"}, {"a", "b"}}, true}),
    [](const auto& info) { return info.param.title; });

TEST_F(JournalTest, AnInterruptedRunWhoseDirectoryIsGoneOrAnotherIsReportedAndKept) {
    for (const bool another : {false, true}) {
        SCOPED_TRACE(another ? "another directory under its path" : "directory gone");
        messages.boxes.clear();
        leaveRunInPhotosThatCannotBeResumed(another);

        messages.answers = {Qt::Key_Return};
        restart();
        ASSERT_EQ(messages.boxes.size(), 1U);
        EXPECT_EQ(messages.boxes[0].kind, RecordingMessages::Kind::Question);
        EXPECT_EQ(messages.boxes[0].details, "Oublier|Plus tard");
        EXPECT_TRUE(messages.boxes[0].text.startsWith(QString::fromStdString(
            "Un renommage interrompu dans «\u00a0" + directory.pathOf("photos") +
            "\u00a0» ne peut pas être repris\u00a0: ")))
            << messages.boxes[0].text.toStdString();
        restart();
        EXPECT_EQ(messages.boxes.size(), 2U);
        directory.removeAll("moved");
        if (another) directory.removeAll("photos");
    }
}

TEST_F(JournalTest, ForgettingARunWhoseDirectoryIsGoneSetsItsJournalAsideForGood) {
    leaveRunInPhotosThatCannotBeResumed(false);
    const std::string journals = stateHome.path() + "/tobrelk";

    messages.answers = {0};
    restart();
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_EQ(messages.boxes[0].details, "Oublier|Plus tard");
    EXPECT_EQ(platform::JournalFiles(journals).names(), std::vector<std::string>{});
    EXPECT_TRUE(QFile::exists(QString::fromStdString(journals + "/run-1.journal.forgotten")));
    EXPECT_EQ(directory.read("moved/a"), "a");

    messages.boxes.clear();
    restart();
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(JournalTest, ABadJournalIsReportedAndSetAsideWithoutTouchingAFile) {
    createFiles({"a", "b"});
    const std::string journals = stateHome.path() + "/tobrelk";
    // Whole but for its last line, as a journal cut short would be.
    std::string text = history::formatJournal(
        {.run = {.directory = directory.path(),
                 .identity = posixFileSystem.directoryIdentity(directory.path()),
                 .startBefore = 1,
                 .startAfter = 1},
         .steps = {{"a", "b", inodeOf("a")}, {"b", "a", inodeOf("b")}}});
    text.resize(text.size() - 4);
    platform::JournalFiles(journals).write("run-1.journal", text);

    restart();
    EXPECT_EQ(directory.contents(), (Files{{"a", "a"}, {"b", "b"}}));
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(messages.boxes[0].text.startsWith(QString::fromStdString(
        "Le journal «\u00a0" + journals + "/run-1.journal\u00a0» n'a pas pu être lu")))
        << messages.boxes[0].text.toStdString();
    EXPECT_EQ(platform::JournalFiles(journals).names(), std::vector<std::string>{});
    EXPECT_TRUE(QFile::exists(QString::fromStdString(journals + "/run-1.journal.refused")));
    restart();
    EXPECT_EQ(messages.boxes.size(), 1U);
}

TEST_F(JournalTest, CtrlZAfterARestartTakesBackTheLastRun) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    numberAllJpegs();
    ASSERT_EQ(directory.contents(), (Files{{"1.jpg", "a.jpg"}, {"2.jpg", "b.jpg"}}));

    restart();
    ASSERT_TRUE(form().mnuAnnuler->isEnabled());
    undo();
    EXPECT_EQ(directory.contents(), (Files{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}}));
    EXPECT_FALSE(form().mnuAnnuler->isEnabled());
    restart();
    EXPECT_FALSE(form().mnuAnnuler->isEnabled());
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(JournalTest, CtrlZAfterARestartInAnotherDirectoryAsksBeforeActingThere) {
    directory.makeDirectory("photos");
    directory.write("photos/a.jpg", "a");
    directory.write("photos/b.jpg", "b");
    directory.write("here.jpg", "here");
    openWindow();
    openDirectory(directory.pathOf("photos"));
    numberAllJpegs();
    ASSERT_TRUE(directory.exists("photos/1.jpg"));

    restart();
    QWidget* const list = form().FileListBox1;
    // Ctrl+Z reaches only the window the user works in, which a closed box hands back.
    const auto pressCtrlZ = [&] {
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    };
    const Box question{RecordingMessages::Kind::Question, "Tobrelk",
                       QString::fromStdString(
                           "Le renommage à annuler a eu lieu dans « " + directory.pathOf("photos") +
                           " », qui n'est pas le répertoire affiché. Il a renommé 2 "
                           "fichiers.\nLeur rendre leur ancien nom ?"),
                       "Annuler le renommage|Ne rien faire"};
    for (const Qt::Key reflex : {Qt::Key_Escape, Qt::Key_Return}) {
        messages.boxes.clear();
        messages.answers = {reflex};
        pressCtrlZ();
        EXPECT_EQ(messages.boxes, std::vector<Box>{question});
        EXPECT_EQ(directory.read("photos/1.jpg"), "a");
        EXPECT_EQ(directory.read("photos/2.jpg"), "b");
        EXPECT_TRUE(form().mnuAnnuler->isEnabled());
    }

    messages.boxes.clear();
    messages.answers = {0};
    pressCtrlZ();
    EXPECT_EQ(directory.read("photos/a.jpg"), "a");
    EXPECT_EQ(directory.read("photos/b.jpg"), "b");
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{question,
                                {RecordingMessages::Kind::Message, "Tobrelk",
                                 QString::fromStdString("Dans « " + directory.pathOf("photos") +
                                                        " », 2 fichiers ont retrouvé leur "
                                                        "ancien nom.")}}));
    EXPECT_EQ(fileList(), Names{"here.jpg"});
    EXPECT_EQ(posixFileSystem.currentDirectory(), directory.path());
}

TEST_F(JournalTest, UndoLeavesAloneAFileThatTookTheNameOfOneOfTheRun) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    numberAllJpegs();
    // Another program replaces 1.jpg with a file of its own, made before the old one goes so
    // that it cannot be given the same inode number.
    directory.write("newcomer", "newcomer");
    directory.rename("newcomer", "1.jpg");

    undo();
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "newcomer"}, {"b.jpg", "b.jpg"}}));
    EXPECT_EQ(
        messages.boxes,
        (std::vector<Box>{
            {RecordingMessages::Kind::Error, "Tobrelk",
             "1 fichier n'a pas été renommé\u00a0:\n"
             "«\u00a01.jpg\u00a0» → «\u00a0a.jpg\u00a0»\u00a0: remplacé par un autre fichier"}}));
}

TEST_F(JournalTest, UndoNeverActsOnAnotherDirectoryThatTookThePathOfTheRun) {
    directory.makeDirectory("photos");
    directory.write("photos/a.jpg", "a");
    openWindow();
    openDirectory(directory.pathOf("photos"));
    numberAllJpegs();
    openDirectory(directory.path());
    // The run's directory moves away and another takes its path.
    directory.rename("photos", "moved");
    directory.makeDirectory("photos");
    directory.write("photos/1.jpg", "other");

    messages.answers = {0};
    undo();
    EXPECT_EQ(directory.read("photos/1.jpg"), "other");
    EXPECT_EQ(directory.read("moved/1.jpg"), "a");
    ASSERT_EQ(messages.boxes.size(), 2U);
    EXPECT_EQ(messages.boxes[0].details, "Annuler le renommage|Ne rien faire");
    EXPECT_EQ(
        messages.boxes[1].text,
        QString::fromStdString("«\u00a0" + directory.pathOf("photos") +
                               "\u00a0» ne mène plus au répertoire du renommage\u00a0: un autre "
                               "répertoire a pris sa place."));
    EXPECT_EQ(posixFileSystem.currentDirectory(), directory.path());
}

// The disk fills after the last rename, for real: the run says that every file was renamed
// and only its journal failed; the next start closes the journal with a notice rather than a
// question, and Ctrl+Z still takes the run back.
TEST_F(JournalTest, ARunWhoseJournalCouldNotBeMarkedFinishedIsClosedAtTheNextStart) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs takes root";
    const std::string journals = stateHome.path() + "/tobrelk";
    stateHome.makeDirectory("tobrelk");
    // Two pages: the store's count of runs and the journal of the plan fit, the plan's finished
    // copy beside them does not.
    ASSERT_EQ(mount("tmpfs", journals.c_str(), "tmpfs", 0, "size=8k"), 0) << strerror(errno);
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    numberAllJpegs();
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "a.jpg"}, {"2.jpg", "b.jpg"}}));
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(messages.boxes[0].text.startsWith(
        "Chaque fichier a été renommé\u00a0; seul le journal du renommage n'a pas pu être "
        "marqué terminé"))
        << messages.boxes[0].text.toStdString();

    ASSERT_EQ(mount("tmpfs", journals.c_str(), "tmpfs", MS_REMOUNT, "size=1m"), 0);
    messages.boxes.clear();
    restart();
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{{RecordingMessages::Kind::Message, "Tobrelk",
                                 QString::fromStdString(
                                     "Le renommage interrompu dans «\u00a0" + directory.path() +
                                     "\u00a0» avait déjà renommé tous ses fichiers\u00a0: il n'y a "
                                     "rien à reprendre.")}}));
    undo();
    EXPECT_EQ(directory.contents(), (Files{{"a.jpg", "a.jpg"}, {"b.jpg", "b.jpg"}}));
    ASSERT_EQ(umount2(journals.c_str(), MNT_DETACH), 0);
}

TEST_F(JournalTest, NoRunStartsWithoutItsJournal) {
    createFiles({"a.jpg"});
    // A file where the state directory should be: nothing can be written below it.
    stateHome.write("tobrelk", "not a directory");
    openWindow();
    numberAllJpegs();
    EXPECT_EQ(directory.contents(), (Files{{"a.jpg", "a.jpg"}}));
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_EQ(messages.boxes[0].kind, RecordingMessages::Kind::Error);
    EXPECT_TRUE(messages.boxes[0].text.startsWith(QString::fromStdString(
        "Impossible de créer le répertoire des journaux «\u00a0" + stateHome.path() +
        "/tobrelk\u00a0»\u00a0: ce n'est pas un répertoire.")))
        << messages.boxes[0].text.toStdString();
}

// A run left for later is asked about again before a run in its directory: the run goes on only
// after "Plus tard", and then the question counts the files it renamed as found under neither
// name, which "Terminer" leaves where they are and reports.
struct AskedAgainCase {
    const char* title;
    RecordingMessages::Answer answer;
    Files after;
};

class AskedAgainBeforeARun : public JournalTest,
                             public ::testing::WithParamInterface<AskedAgainCase> {};

TEST_P(AskedAgainBeforeARun, InItsDirectory) {
    leaveHalfDoneSwap();
    messages.answers = {2};
    restart();
    messages.boxes.clear();
    messages.answers = {GetParam().answer};
    putQBeforeEveryName();
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes[0].text,
              swapQuestion("1 fichier a déjà son nouveau nom, 1 pas encore."));
    EXPECT_EQ(directory.contents(), GetParam().after);
    if (GetParam().answer != RecordingMessages::Answer(2)) return;

    messages.boxes.clear();
    messages.answers = {0};
    restart();
    ASSERT_EQ(messages.boxes.size(), 2U);
    EXPECT_EQ(
        messages.boxes[0].text,
        swapQuestion("0 fichier a déjà son nouveau nom, 1 pas encore.\n"
                     "1 fichier n'est sous aucun de ses deux noms (renommé depuis, ou "
                     "disparu)\u00a0: aucune réponse ne le déplace\u00a0; «\u00a0Terminer\u00a0» "
                     "et «\u00a0Revenir en arrière\u00a0» le signalent."));
    EXPECT_EQ(messages.boxes[1].text,
              "1 fichier n'a pas été renommé\u00a0:\n«\u00a0qa\u00a0» → «\u00a0a\u00a0»\u00a0: "
              "renommé depuis par un renommage suivant");
    EXPECT_EQ(directory.contents(), (Files{{"b", "a"}, {"qa", "b"}}));
}

INSTANTIATE_TEST_SUITE_P(Answers, AskedAgainBeforeARun,
                         ::testing::Values(AskedAgainCase{"Finish", 0, {{"a", "b"}, {"b", "a"}}},
                                           AskedAgainCase{"GoBack", 1, {{"a", "a"}, {"b", "b"}}},
                                           AskedAgainCase{
                                               "Later", 2, {{".tobrelk-0", "a"}, {"qa", "b"}}}),
                         [](const auto& info) { return info.param.title; });

// So before an undo there: "Terminer" finishes that run alone, which Ctrl+Z then takes back
// first, being the last to end.
TEST_F(JournalTest, AskedAgainBeforeAnUndoInItsDirectory) {
    createFiles({"c.jpg"});
    openWindow();
    numberAllJpegs();
    ASSERT_TRUE(directory.exists("1.jpg"));
    leaveHalfDoneSwap();
    messages.answers = {2};
    restart();
    messages.boxes.clear();
    messages.answers = {0};
    undo();
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes[0].details, "Terminer|Revenir en arrière|Plus tard");
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "c.jpg"}, {"a", "b"}, {"b", "a"}}));
    messages.boxes.clear();
    undo();
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "c.jpg"}, {"a", "a"}, {"b", "b"}}));
}

// A killed run that another program holds, asking about it or recovering it, is neither asked
// about nor renamed in here: at the start and before a run in its directory alike, a box says so.
TEST_F(JournalTest, ARunAnotherProgramHoldsIsLeftToIt) {
    leaveHalfDoneSwap();
    const Box elsewhere{
        RecordingMessages::Kind::Message, "Tobrelk",
        QString::fromStdString("Un autre Tobrelk ouvert s'occupe du renommage dans «\u00a0" +
                               directory.path() +
                               "\u00a0»\u00a0: rien n'est demandé ni renommé ici.")};
    {
        const HeldLock held(journals() + "/run-1.journal", HeldLock::Kind::Flock);
        restart();
        EXPECT_EQ(messages.boxes, std::vector<Box>{elsewhere});
        messages.boxes.clear();
        putQBeforeEveryName();
        EXPECT_EQ(messages.boxes, std::vector<Box>{elsewhere});
        EXPECT_EQ(directory.contents(), (Files{{".tobrelk-0", "a"}, {"a", "b"}}));
    }
    messages.boxes.clear();
    messages.answers = {0};
    restart();
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_EQ(messages.boxes[0].kind, RecordingMessages::Kind::Question);
    EXPECT_EQ(directory.contents(), (Files{{"a", "b"}, {"b", "a"}}));
}

// The state directory read-only, a killed run finished at the next start says what it renamed
// beside why its journal could not be closed.
TEST_F(JournalTest, ARecoveryThatCannotRecordItSaysWhatItDid) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs takes root";
    stateHome.makeDirectory("tobrelk");
    ASSERT_EQ(mount("tmpfs", journals().c_str(), "tmpfs", 0, "size=1m"), 0) << strerror(errno);
    leaveHalfDoneSwap();
    ASSERT_EQ(mount("tmpfs", journals().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << strerror(errno);
    messages.answers = {0};
    restart();
    EXPECT_EQ(directory.contents(), (Files{{"a", "b"}, {"b", "a"}}));
    ASSERT_EQ(messages.boxes.size(), 2U);
    EXPECT_EQ(messages.boxes[1].kind, RecordingMessages::Kind::Error);
    EXPECT_TRUE(messages.boxes[1].text.startsWith(QString::fromStdString(
        "2 fichiers ont leur nouveau nom\u00a0; seul le journal n'a pas pu être mis à "
        "jour\u00a0: Impossible d'écrire le journal «\u00a0" +
        journals())))
        << messages.boxes[1].text.toStdString();
    ASSERT_EQ(umount2(journals().c_str(), MNT_DETACH), 0);
}

}  // namespace
}  // namespace tobrelk::testing
