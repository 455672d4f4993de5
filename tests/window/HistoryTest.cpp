#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include "CaseName.h"
#include "WindowTest.h"
#include "window/HistoryDialog.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using Box = RecordingMessages::Box;
using window::HistoryDialog;

class HistoryTest : public WindowTest {
  protected:
    // Closes the program and starts it again, as a user does.
    void restart() {
        openWindow();
        form().takeUpJournals();
    }

    // The window active and `list` focused, as the user works in it: shortcuts reach only the
    // window the user works in, which a closed box hands back.
    void focus(QWidget* list) {
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        list->setFocus();
    }

    void press(QWidget* list, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        focus(list);
        QTest::keyClick(list, key, modifiers);
    }

    // Ctrl+Z in the file list, the question of a run elsewhere answered by its first choice.
    void undoElsewhere() {
        messages.answers = {0};
        press(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    }

    // Runs `renaming` on the files `listed` of `subdirectory`.
    void openAndRun(const std::string& subdirectory, const Renaming& renaming,
                    const Names& listed) {
        // From the top, where both subdirectories are listed.
        openDirectory(directory.path());
        openDirectory(directory.pathOf(subdirectory));
        fillInOrder(listed);
        run(renaming);
    }

    // Arms `use` to run on the history as soon as it is open; it closes with Escape unless
    // `use` closed it.
    void onHistory(std::function<void(HistoryDialog&)> use) {
        // Tied to the window, so that a call armed for a history that never opened dies with it.
        QTimer::singleShot(0, &form(), [this, use = std::move(use)] {
            auto* dialog = qobject_cast<HistoryDialog*>(QApplication::activeModalWidget());
            histories += dialog != nullptr;
            if (dialog == nullptr) return;
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            use(*dialog);
            if (dialog->isVisible()) pressKey(Qt::Key_Escape);
        });
    }

    // The state column of the history, newest first.
    static std::vector<QString> states(const HistoryDialog& dialog) {
        const QAbstractItemModel& model = *dialog.table->model();
        std::vector<QString> shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            shown.push_back(model.index(row, model.columnCount() - 1).data().toString());
        }
        return shown;
    }

    int histories = 0;
};

// Three runs in two directories, a restart, then Ctrl+Z again and again: each takes back the
// run before, asking first since neither directory is shown; Ctrl+Shift+Z redoes the last.
TEST_F(HistoryTest, CtrlZWalksBackThroughEveryRunAfterARestartAndCtrlShiftZRedoesTheLast) {
    directory.makeDirectory("photos");
    directory.makeDirectory("scans");
    createFiles({"a.jpg", "b.jpg"}, "photos");
    createFiles({"c.jpg"}, "scans");
    const Files first = directory.files();
    openWindow();
    openAndRun("photos", {Renaming::Numeric, "1"}, {"a.jpg", "b.jpg"});
    openAndRun("scans", {Renaming::Before, "x_"}, {"c.jpg"});
    openAndRun("photos", {Renaming::After, "_v"}, {"1.jpg", "2.jpg"});
    ASSERT_EQ(directory.files(), (Files{{"photos/1.jpg_v", "a.jpg"},
                                        {"photos/2.jpg_v", "b.jpg"},
                                        {"scans/x_c.jpg", "c.jpg"}}));

    restart();
    undoElsewhere();
    EXPECT_EQ(
        directory.files(),
        (Files{{"photos/1.jpg", "a.jpg"}, {"photos/2.jpg", "b.jpg"}, {"scans/x_c.jpg", "c.jpg"}}));
    undoElsewhere();
    EXPECT_EQ(
        directory.files(),
        (Files{{"photos/1.jpg", "a.jpg"}, {"photos/2.jpg", "b.jpg"}, {"scans/c.jpg", "c.jpg"}}));
    undoElsewhere();
    EXPECT_EQ(directory.files(), first);
    EXPECT_FALSE(form().mnuAnnuler->isEnabled());
    ASSERT_TRUE(form().mnuRetablir->isEnabled());
    for (const Box& box : messages.boxes) {
        EXPECT_NE(box.kind, RecordingMessages::Kind::Error) << box.text.toStdString();
    }

    messages.boxes.clear();
    messages.answers = {0};
    press(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(
        directory.files(),
        (Files{{"photos/1.jpg", "a.jpg"}, {"photos/2.jpg", "b.jpg"}, {"scans/c.jpg", "c.jpg"}}));
    const QString photos = QString::fromStdString(directory.pathOf("photos"));
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{{RecordingMessages::Kind::Question, "Tobrelk",
                                 "Le renommage annulé a eu lieu dans «\u00a0" + photos +
                                     "\u00a0», qui n'est pas le répertoire affiché. Il avait "
                                     "renommé 2 fichiers.\nLeur redonner leur nouveau nom\u00a0?",
                                 "Rétablir le renommage|Ne rien faire"},
                                {RecordingMessages::Kind::Message, "Tobrelk",
                                 "Dans «\u00a0" + photos +
                                     "\u00a0», 2 fichiers ont retrouvé leur nouveau nom."}}));
    EXPECT_TRUE(form().mnuAnnuler->isEnabled());
}

// Both redo keys carry out again the run taken back in the directory shown, asking nothing.
class RedoKey : public HistoryTest, public ::testing::WithParamInterface<QKeyCombination> {};

TEST_P(RedoKey, RedoesTheRunTakenBack) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    fillInOrder({"a.jpg", "b.jpg"});
    run({Renaming::Numeric, "1"});
    EXPECT_FALSE(form().mnuRetablir->isEnabled()) << "nothing was taken back";
    press(form().ListBox1, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(directory.names(), (Names{"a.jpg", "b.jpg"}));
    ASSERT_TRUE(form().mnuRetablir->isEnabled());

    press(form().ListBox1, GetParam().key(), GetParam().keyboardModifiers());
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "a.jpg"}, {"2.jpg", "b.jpg"}}));
    EXPECT_EQ(fileList(), (Names{"1.jpg", "2.jpg"}));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_FALSE(form().mnuRetablir->isEnabled());
    EXPECT_TRUE(form().mnuAnnuler->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Keys, RedoKey,
                         ::testing::Values(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier,
                                                           Qt::Key_Z),
                                           QKeyCombination(Qt::ControlModifier, Qt::Key_Y)),
                         [](const auto& info) {
                             return info.param.key() == Qt::Key_Y ? std::string("CtrlY")
                                                                  : std::string("CtrlShiftZ");
                         });

// The start number follows the newest numbering run as it is taken back, carried out again,
// and taken back from the history.
TEST_F(HistoryTest, TheStartNumberFollowsTheNumberingTakenBackAndRedone) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    fillInOrder({"a.jpg", "b.jpg"});
    run({Renaming::Numeric, "5"});
    ASSERT_EQ(form().spinNbreDepart->text(), "7");
    press(form().ListBox1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form().spinNbreDepart->text(), "5");
    press(form().ListBox1, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(directory.names(), (Names{"5.jpg", "6.jpg"}));
    EXPECT_EQ(form().spinNbreDepart->text(), "7");

    onHistory([](HistoryDialog&) {
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Return);
    });
    press(form().ListBox1, Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(histories, 1);
    EXPECT_EQ(directory.names(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(form().spinNbreDepart->text(), "5");
}

TEST_F(HistoryTest, ANewRunLeavesNothingToRedo) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    fillInOrder({"a.jpg"});
    run({Renaming::Numeric, "1"});
    form().mnuAnnuler->trigger();
    ASSERT_TRUE(form().mnuRetablir->isEnabled());
    fillInOrder({"b.jpg"});
    run({Renaming::Before, "x_"});
    EXPECT_FALSE(form().mnuRetablir->isEnabled());
    press(form().ListBox1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(directory.names(), (Names{"a.jpg", "x_b.jpg"}));
}

// How the history is reached from a list: Ctrl+H, or its context menu by keys.
struct Reaching {
    const char* title;
    // The list focused, by name.
    const char* list;
    // How many times Up goes from the top of the list's context menu, opened by Shift+F10, to
    // the history; none for Ctrl+H.
    int ups;
};

void PrintTo(const Reaching& reaching, std::ostream* out) {
    *out << reaching.title;
}

class ReachingTheHistory : public HistoryTest, public ::testing::WithParamInterface<Reaching> {};

// The history opens on the runs kept, newest first; an older run chosen with the arrows and
// taken back leaves alone a file a later run renamed, and reports it.
TEST_P(ReachingTheHistory, AnOlderRunChosenByKeysIsTakenBackAroundTheLaterOne) {
    createFiles({"a.jpg", "b.jpg"});
    openWindow();
    fillInOrder({"a.jpg", "b.jpg"});
    run({Renaming::Numeric, "1"});
    fillInOrder({"1.jpg"});
    run({Renaming::Before, "x_"});
    ASSERT_EQ(directory.contents(), (Files{{"2.jpg", "b.jpg"}, {"x_1.jpg", "a.jpg"}}));

    std::vector<QString> before;
    std::vector<QString> after;
    const auto chooseAndUndo = [&](HistoryDialog& dialog) {
        before = states(dialog);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), dialog.undoButton);
        pressKey(Qt::Key_Return);
        after = states(dialog);
        EXPECT_TRUE(dialog.isVisible()) << "the history shows what became of the run";
    };
    focus(form().findChild<QWidget*>(GetParam().list));
    if (GetParam().ups == 0) {
        onHistory(chooseAndUndo);
        pressKey(Qt::Key_H, Qt::ControlModifier);
    } else {
        // The menu runs its own loop: its keys are pressed from within it, and the history
        // armed there opens once it is gone.
        QTimer::singleShot(0, &form(), [&, ups = GetParam().ups] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            EXPECT_NE(menu, nullptr);
            if (menu == nullptr) return;
            for (int up = 0; up < ups; ++up) pressKey(Qt::Key_Up);
            const QAction* chosen = menu->activeAction();
            EXPECT_EQ(chosen ? chosen->text() : QString(), "Historique des renommages…");
            onHistory(chooseAndUndo);
            pressKey(Qt::Key_Return);
            if (QWidget* open = QApplication::activePopupWidget()) open->close();
        });
        pressKey(Qt::Key_F10, Qt::ShiftModifier);
    }

    ASSERT_EQ(histories, 1);
    EXPECT_EQ(before, (std::vector<QString>{"fait", "fait"}));
    EXPECT_EQ(after, (std::vector<QString>{"fait", "annulé en partie"}));
    EXPECT_EQ(directory.contents(), (Files{{"b.jpg", "b.jpg"}, {"x_1.jpg", "a.jpg"}}));
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_EQ(messages.boxes[0].kind, RecordingMessages::Kind::Error);
    // Said by the name the later run gave it.
    EXPECT_TRUE(messages.boxes[0].text.endsWith(
        "«\u00a0x_1.jpg\u00a0» → «\u00a0a.jpg\u00a0»\u00a0: renommé depuis par un renommage "
        "suivant"))
        << messages.boxes[0].text.toStdString();
    EXPECT_EQ(fileList(), (Names{"b.jpg", "x_1.jpg"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ReachingTheHistory,
                         ::testing::Values(Reaching{"Ctrl+H", "FileListBox1", 0},
                                           // Just before "English interface", the last entry.
                                           Reaching{"processing list menu", "ListBox1", 2},
                                           // The last entry.
                                           Reaching{"file list menu", "FileListBox1", 2}),
                         testing::NamedByPrintTo());

}  // namespace
}  // namespace tobrelk::testing
