/*
 * Simulated clicks, pastes and key presses drive the rename window over file names that could
 * surprise the user: names that become hidden, text with control characters, and names that would
 * display misleadingly. The first fixture writes three files, opens the window and loads them into
 * the processing list, so its tests start at the text field. A test then picks a mode, starts the
 * run with Button2, and compares the disk, the lists and the recorded message boxes. The escaping
 * test writes its own names before it opens the window, and also reads the preview.
 */
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include "WindowTest.h"
#include "window/PreviewDialog.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Box = RecordingMessages::Box;

class SurprisingNamesTest : public WindowTest {
  protected:
    void SetUp() override {
        // Erasing "x" leaves the first two names as bare extensions, ".jpg" and ".png", which are
        // hidden names; y.jpg holds no "x" and must stay visible throughout.
        for (const std::string name : {"x.jpg", "x.png", "y.jpg"}) directory.write(name, name);
        openWindow();
        // Ctrl+Z reaches only the window the user works in.
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
        chooseExtension("*.*");
        click(form().Button1);
    }
};

TEST_F(SurprisingNamesTest, SaysHowManyFilesARunHidAndTheUndoBringsThemBack) {
    typeInto(form().Edit2, "x");
    click(form().RadioButton3);
    click(form().Button2);

    EXPECT_EQ(directory.names(), (Names{".jpg", ".png", "y.jpg"}));
    // The two renamed files are still on disk, as the line above shows, but the file list leaves
    // out names that begin with a point.
    EXPECT_EQ(fileList(), Names{"y.jpg"});
    EXPECT_EQ(messages.boxes,
              (std::vector<Box>{{RecordingMessages::Kind::Message, "Tobrelk",
                                 "2 fichiers portent maintenant un nom caché (commençant par un "
                                 "point) et n'apparaissent plus dans la liste des fichiers. "
                                 "Ctrl+Z (Annuler le dernier renommage) leur rend leur nom."}}));

    // Focus has to leave Edit2 first, since Ctrl+Z in a text field acts on the typed text instead
    // of the last run.
    form().FileListBox1->setFocus();
    QTest::keyClick(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(directory.names(), (Names{"x.jpg", "x.png", "y.jpg"}));
    EXPECT_EQ(fileList(), (Names{"x.jpg", "x.png", "y.jpg"}));
    EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST_F(SurprisingNamesTest, APastedTextWithAControlCharacterRenamesNothing) {
    for (const QString& pasted : {QString("a\nb"), QString("\r"), QString("\t"),
                                  QString("x") + QChar(0x85), QString("\x1b")}) {
        // Boxes accumulate from one text to the next, and the comparison below expects exactly
        // one.
        messages.boxes.clear();
        pasteInto(form().Edit2, pasted);
        // If the field dropped or replaced the character, the run would get an ordinary text and
        // the refusal would not be tested.
        ASSERT_EQ(form().Edit2->text(), pasted);
        click(form().RadioButton2);
        click(form().Button2);

        EXPECT_EQ(messages.boxes,
                  (std::vector<Box>{{RecordingMessages::Kind::Error, "Tobrelk",
                                     "Le texte contient un caractère de contrôle (saut de ligne, "
                                     "retour chariot, tabulation…) qui ne peut pas entrer dans un "
                                     "nom de fichier\u00a0: aucun fichier n'a été renommé."}}));
        EXPECT_EQ(directory.names(), (Names{"x.jpg", "x.png", "y.jpg"}));
        // A refused run keeps the processing list, so the next text can be tried without filling
        // it again.
        EXPECT_EQ(processingList(), (Names{"x.jpg", "x.png", "y.jpg"}));
    }
}

QStringList shownRows(const QAbstractItemModel& model, int column = 0) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows.append(model.index(row, column).data().toString());
    }
    return rows;
}

class EscapedNamesTest : public WindowTest {};

// Names that would break their line, colour the text or turn it around are shown escaped in
// both lists, the preview and the failure box, so that none can pass for another.
TEST_F(EscapedNamesTest, NoNameCanPassForAnother) {
    // The last name holds U+202E in UTF-8, which makes the text after it display from right to
    // left.
    const Names names{"a\nb.jpg", "c\td.jpg", "e\x1b[31m.jpg", "f\x7f.jpg",
                      "photo\xe2\x80\xaegpj.jpg"};
    for (const std::string& name : names) directory.write(name, name);
    // The new name of the colouring one is taken.
    directory.write("e\x1b[31m.jpg_", "taken");
    openWindow();
    const QStringList shown{"a\\nb.jpg", "c\\td.jpg", "e\\x1B[31m.jpg", "f\\x7F.jpg",
                            "photo\\u202Egpj.jpg"};
    EXPECT_EQ(shownRows(*form().FileListBox1->model()),
              (QStringList{"a\\nb.jpg", "c\\td.jpg", "e\\x1B[31m.jpg", "e\\x1B[31m.jpg_",
                           "f\\x7F.jpg", "photo\\u202Egpj.jpg"}));
    // The extension ".jpg" leaves out the taken name ending in ".jpg_", so five of the six files
    // are listed.
    chooseExtension(".jpg");
    click(form().Button1);
    EXPECT_EQ(shownRows(*form().ListBox1->model()), shown);

    typeInto(form().Edit2, "_");
    click(form().RadioButton2);
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().ListBox1->setFocus();
    QStringList previewed;
    // The preview is modal and holds up the key press below until it closes, so the reading and
    // closing are queued beforehand and run inside the dialog's own event loop.
    QTimer::singleShot(0, &form(), [&previewed] {
        auto* dialog = qobject_cast<window::PreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Column 0 holds the present names and column 1 the new ones, giving ten rows for five
        // files.
        previewed = shownRows(*dialog->table->model()) + shownRows(*dialog->table->model(), 1);
        dialog->closeButton->click();
    });
    pressKey(Qt::Key_F8);
    QStringList expected = shown;
    for (const QString& name : shown) expected.append(name + "_");
    EXPECT_EQ(previewed, expected);

    click(form().Button2);
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_EQ(messages.boxes[0].text,
              "1 fichier n'a pas été renommé :\n« e\\x1B[31m.jpg » → "
              "« e\\x1B[31m.jpg_ » : existe déjà")
        << messages.boxes[0].text.toStdString();
}

}  // namespace
}  // namespace tobrelk::testing
