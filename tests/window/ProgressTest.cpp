#include <cerrno>
#include <ostream>

#include <QAction>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include "CaseName.h"
#include "FaultyFileSystem.h"
#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using platform::FileName;

class ProgressTest : public WindowTest {
  protected:
    void SetUp() override {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg"}) {
            directory.write(name, name);
        }
    }

    // Every rename takes a fifth of a second; at the rename numbered `call` the user presses
    // the progress dialog's cancel button.
    void cancelAt(int call) {
        disk.slowRenames(call, [this] { cancel(); });
    }

    // As cancelAt, another program taking the new name of each of the first `taken` renames
    // just before it, which the run cannot foresee.
    void cancelAtWithNamesTaken(int call, int taken) {
        disk.beforeRename = [this, call, taken](int renameCall, const FileName&,
                                                const FileName& to) {
            disk.progressClock.advance(FaultyFileSystem::kSlowCall);
            if (renameCall <= taken) directory.write(to, "taken");
            if (renameCall == call) cancel();
            return 0;
        };
    }

    void cancel() {
        auto* dialog = form().findChild<QProgressDialog*>();
        shownWhenCancelled = dialog && dialog->isVisible();
        if (dialog) dialog->cancel();
    }

    // The question Cancel asks once `renamed` files of `total` have their new names.
    static RecordingMessages::Box stopQuestion(int renamed, int total) {
        return {RecordingMessages::Kind::Question, "Tobrelk",
                QString("Renommage arrêté\u00a0: %1 sur %2 fichiers renommés.\n")
                        .arg(renamed)
                        .arg(total) +
                    (renamed == 1 ? "Rendre à ce fichier son ancien nom\u00a0?"
                                  : "Rendre à ces fichiers leur ancien nom\u00a0?"),
                "Revenir en arrière|Arrêter ici"};
    }

    // Collects every .jpg of the directory and puts `text` after each name.
    void appendToEveryJpg(const QString& text) {
        openWindow(disk);
        chooseExtension(".jpg");
        click(form().Button1);
        form().Edit2->setText(text);
        form().RadioButton2->setChecked(true);
        click(form().Button2);
    }

    FaultyFileSystem disk;
    bool shownWhenCancelled = false;
};

TEST_F(ProgressTest, CancelStopsAfterTheCurrentFileAndKeepsTheRestInTheList) {
    cancelAt(4);
    openWindow(disk);
    chooseExtension(".jpg");
    click(form().Button1);
    click(form().Button3);

    EXPECT_TRUE(shownWhenCancelled);
    EXPECT_EQ(disk.renames(), 4);
    EXPECT_EQ(fileList(), (Names{"1.jpg", "2.jpg", "3.jpg", "4.jpg", "e.jpg", "f.jpg", "g.jpg"}));
    EXPECT_EQ(directory.read("4.jpg"), "d.jpg");
    EXPECT_EQ(processingList(), (Names{"e.jpg", "f.jpg", "g.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "3");
    EXPECT_EQ(form().spinNbreDepart->text(), "5");
    // Closing the question stops there.
    EXPECT_EQ(messages.boxes, (std::vector<RecordingMessages::Box>{stopQuestion(4, 7)}));
    EXPECT_EQ(form().findChild<QProgressDialog*>(), nullptr);

    // Another run carries on from where the first stopped.
    click(form().Button3);
    EXPECT_EQ(fileList(), (Names{"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg", "6.jpg", "7.jpg"}));
    EXPECT_EQ(directory.read("7.jpg"), "g.jpg");
}

TEST_F(ProgressTest, ACancelledTextRunReportsOnlyWhatItTried) {
    cancelAtWithNamesTaken(4, 1);
    appendToEveryJpg("_x");

    // a.jpg met an existing name; e, f and g were never tried.
    EXPECT_EQ(processingList(), (Names{"e.jpg", "f.jpg", "g.jpg"}));
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0], stopQuestion(3, 7));
    EXPECT_TRUE(messages.boxes[1].text.startsWith(
        "1 fichier n'a pas été renommé\u00a0:\n«\u00a0a.jpg\u00a0»"));
    EXPECT_EQ(directory.read("a.jpg_x"), "taken");
    EXPECT_EQ(directory.read("d.jpg_x"), "d.jpg");
}

TEST_F(ProgressTest, GoingBackAfterCancelGivesEveryFileItsOldName) {
    cancelAt(4);
    messages.answers = {0};
    openWindow(disk);
    chooseExtension(".jpg");
    click(form().Button1);
    click(form().Button3);

    EXPECT_EQ(directory.names(),
              (Names{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg"}));
    EXPECT_EQ(directory.read("d.jpg"), "d.jpg");
    EXPECT_EQ(processingList().size(), 7u);
    EXPECT_EQ(form().spinNbreDepart->text(), "1");
    EXPECT_FALSE(form().mnuAnnuler->isEnabled());
    EXPECT_EQ(messages.boxes, (std::vector<RecordingMessages::Box>{stopQuestion(4, 7)}));
}

TEST_F(ProgressTest, CancelAfterOneRenamedFileAsksAboutThatOneFile) {
    // The first three new names are taken as the run tries them, so the dialog is up by the
    // time one file moved.
    cancelAtWithNamesTaken(4, 3);
    appendToEveryJpg("_x");

    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0], stopQuestion(1, 7));
    EXPECT_EQ(directory.read("d.jpg_x"), "d.jpg");
}

// The count counts files done with, whether renamed or not: a run where every rename fails
// never shows them as renamed.
TEST_F(ProgressTest, CountsFailuresAsDoneWithNotAsRenamed) {
    QString lastLabel;
    disk.beforeRename = [this, &lastLabel](int, const FileName&, const FileName&) {
        disk.progressClock.advance(FaultyFileSystem::kSlowCall);
        if (auto* dialog = form().findChild<QProgressDialog*>()) lastLabel = dialog->labelText();
        return EACCES;
    };
    openWindow(disk);
    chooseExtension(".jpg");
    click(form().Button1);
    click(form().Button3);

    EXPECT_EQ(disk.renames(), 7);
    EXPECT_EQ(lastLabel, "6 sur 7 fichiers traités");
    EXPECT_EQ(fileList(), (Names{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg"}));
}

// A slow undo that fails for one file shows its progress, then the failure box alone.
TEST_F(ProgressTest, TheProgressIsGoneWhenTheUndoReports) {
    openWindow(disk);
    chooseExtension(".jpg");
    click(form().Button1);
    click(form().Button3);
    ASSERT_EQ(disk.renames(), 7);
    bool progressShown = false;
    disk.beforeRename = [this, &progressShown](int call, const FileName&, const FileName&) {
        disk.progressClock.advance(FaultyFileSystem::kSlowCall);
        if (auto* dialog = form().findChild<QProgressDialog*>()) {
            progressShown = progressShown || dialog->isVisible();
        }
        return call == 7 + 5 ? EACCES : 0;
    };
    std::vector<bool> progressBehindBox;
    messages.onShow = [this, &progressBehindBox](const RecordingMessages::Box&) {
        progressBehindBox.push_back(form().findChild<QProgressDialog*>() != nullptr);
    };
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().FileListBox1->setFocus();
    QTest::keyClick(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);

    EXPECT_TRUE(progressShown);
    EXPECT_EQ(disk.renames(), 14);
    ASSERT_FALSE(progressBehindBox.empty());
    for (const bool behind : progressBehindBox) EXPECT_FALSE(behind);
}

// What the user does to the list between a stopped numbering and the next one.
struct ListEdit {
    enum Kind { None, DeleteOne, FillAnew };
    Kind kind;
    Names afterwards;
};

void PrintTo(const ListEdit& edit, std::ostream* out) {
    *out << (edit.kind == ListEdit::None        ? "none"
             : edit.kind == ListEdit::DeleteOne ? "one entry deleted"
                                                : "list emptied and filled anew");
}

class StoppedNumberingTest : public ProgressTest, public ::testing::WithParamInterface<ListEdit> {};

// Ten pictures stopped at the fourth: the entries left, edited or not, go on with two digits
// until the list is emptied and filled anew.
TEST_P(StoppedNumberingTest, KeepsItsDigitWidthForTheEntriesItLeft) {
    for (const char* name : {"h.jpg", "i.jpg", "j.jpg", "k.png", "l.png"}) {
        directory.write(name, name);
    }
    cancelAt(4);
    openWindow(disk);
    chooseExtension(".jpg");
    click(form().Button1);
    click(form().Button3);
    ASSERT_EQ(processingList().size(), 6u);

    switch (GetParam().kind) {
        case ListEdit::None:
            break;
        case ListEdit::DeleteOne:
            doubleClickEntry(5);
            ASSERT_EQ(processingList().size(), 5u);
            break;
        case ListEdit::FillAnew:
            click(form().Button5);
            chooseExtension(".png");
            click(form().Button1);
            break;
    }
    click(form().Button3);
    EXPECT_EQ(directory.names(), GetParam().afterwards);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, StoppedNumberingTest,
    ::testing::Values(ListEdit{ListEdit::None,
                               {"01.jpg", "02.jpg", "03.jpg", "04.jpg", "05.jpg", "06.jpg",
                                "07.jpg", "08.jpg", "09.jpg", "10.jpg", "k.png", "l.png"}},
                      ListEdit{ListEdit::DeleteOne,
                               {"01.jpg", "02.jpg", "03.jpg", "04.jpg", "05.jpg", "06.jpg",
                                "07.jpg", "08.jpg", "09.jpg", "j.jpg", "k.png", "l.png"}},
                      // Two entries take one digit, from the start number the run left.
                      ListEdit{ListEdit::FillAnew,
                               {"01.jpg", "02.jpg", "03.jpg", "04.jpg", "5.png", "6.png", "e.jpg",
                                "f.jpg", "g.jpg", "h.jpg", "i.jpg", "j.jpg"}}),
    NamedByPrintTo());

// Undoing takes as long as the run did, so it shows the same progress and may be stopped;
// what a stopped undo did not reach stays undoable.
TEST_F(ProgressTest, ACancelledUndoLeavesTheRestToUndo) {
    cancelAt(7 + 4);
    openWindow(disk);
    chooseExtension(".jpg");
    click(form().Button1);
    click(form().Button3);
    ASSERT_EQ(disk.renames(), 7);
    // Ctrl+Z reaches only the active window, which a closed progress dialog hands back.
    const auto undo = [this] {
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        form().FileListBox1->setFocus();
        QTest::keyClick(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    };

    undo();
    EXPECT_TRUE(shownWhenCancelled);
    EXPECT_EQ(disk.renames(), 11);
    EXPECT_EQ(directory.names(),
              (Names{"5.jpg", "6.jpg", "7.jpg", "a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
    EXPECT_EQ(form().spinNbreDepart->text(), "8");
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(form().findChild<QProgressDialog*>(), nullptr);

    undo();
    EXPECT_EQ(directory.names(),
              (Names{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg"}));
    EXPECT_EQ(directory.read("g.jpg"), "g.jpg");
    EXPECT_EQ(form().spinNbreDepart->text(), "1");
    EXPECT_FALSE(form().mnuAnnuler->isEnabled());
}

}  // namespace
}  // namespace tobrelk::testing
