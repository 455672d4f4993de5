#include <functional>
#include <map>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>

#include "WindowTest.h"
#include "window/ErrorReport.h"
#include "window/PreviewDialog.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using Box = RecordingMessages::Box;
using window::PreviewDialog;

// One row of the preview as the user reads it.
struct Row {
    QString current;
    QString next;
    QString outcome;
    bool marked;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.current.toStdString() << " → " << row.next.toStdString() << " : "
         << row.outcome.toStdString() << (row.marked ? " (marked)" : "");
}

std::vector<Row> rowsOf(const PreviewDialog& dialog) {
    const QAbstractItemModel& model = *dialog.table->model();
    std::vector<Row> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex outcome = model.index(row, 2);
        // Marked twice over: by colour, and by a sign for those who do not see it.
        const bool coloured = model.data(outcome, Qt::ForegroundRole).isValid();
        const bool signed_ = !model.data(outcome, Qt::DecorationRole).isNull();
        EXPECT_EQ(coloured, signed_) << "row " << row;
        rows.push_back({model.index(row, 0).data().toString(),
                        model.index(row, 1).data().toString(), outcome.data().toString(),
                        coloured && signed_});
    }
    return rows;
}

class PreviewTest : public WindowTest {
  protected:
    void SetUp() override {
        directory.write("a.jpg", "a");
        directory.write("b.jpg", "b");
        directory.write("c.png", "c");
        directory.write("1.jpg", "one");
        directory.write("caf\xe9.jpg", "cafe");
    }

    void openAndFill(const Names& names) {
        openWindow();
        fillInOrder(names);
        activateOnProcessingList();
    }

    // Arms `use` to run on the preview as soon as it is open; it closes with "Fermer" unless
    // `use` closed it.
    void onPreview(std::function<void(PreviewDialog&)> use) {
        // Tied to the window, so that a call armed for a preview that never opened dies with it.
        QTimer::singleShot(0, &form(), [this, use = std::move(use)] {
            auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
            previews += dialog != nullptr;
            if (dialog == nullptr) return;
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            use(*dialog);
            if (dialog->isVisible()) dialog->closeButton->click();
        });
    }

    // Runs `choose` in the processing list's context menu once it is open.
    void onMenu(std::function<void(QMenu&)> choose) {
        QTimer::singleShot(0, &form(), [this, choose = std::move(choose)] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            menus += menu != nullptr;
            if (menu == nullptr) return;
            menuTexts.clear();
            for (QAction* action : menu->actions()) {
                menuTexts.push_back(action->text() + "\t" + action->shortcut().toString() +
                                    (action->isEnabled() ? "" : " (off)"));
            }
            choose(*menu);
            if (QWidget* open = QApplication::activePopupWidget()) open->close();
        });
    }

    int previews = 0;
    int menus = 0;
    std::vector<QString> menuTexts;
    std::vector<Row> shown;
    QString summary;
};

// Separators show as "\t".
const std::vector<QString> kMenu{"Aperçu du nommage numérique…\tF7",
                                 "Aperçu du nommage texte…\tF8",
                                 "Renommer selon des règles…\tCtrl+R",
                                 "\t",
                                 "Trier la liste\t",
                                 "\t",
                                 "Annuler le dernier renommage\tCtrl+Z (off)",
                                 "Rétablir le renommage annulé\tCtrl+Shift+Z (off)",
                                 "Historique des renommages…\tCtrl+H",
                                 "\t",
                                 "English interface\t"};

// Shift+F10, arrows and Enter: the numbering preview shows each entry's fate.
TEST_F(PreviewTest, ShiftF10AndEnterOpenTheNumberingPreview) {
    openAndFill({"b.jpg", "caf\xe9.jpg", "c.png"});
    const Files before = directory.contents();
    onMenu([this](QMenu&) {
        onPreview([this](PreviewDialog& dialog) {
            shown = rowsOf(dialog);
            summary = dialog.summary->text();
            // The first row, which fails, keeps its red: current for the keys, not selected.
            EXPECT_EQ(dialog.table->currentIndex().row(), 0);
            EXPECT_FALSE(dialog.table->selectionModel()->hasSelection());
        });
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
    });
    pressKey(Qt::Key_F10, Qt::ShiftModifier);

    EXPECT_EQ(menus, 1);
    EXPECT_EQ(menuTexts, kMenu);
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(shown,
              (std::vector<Row>{{"b.jpg", "1.jpg", "existe déjà", true},
                                {window::displayText("caf\xe9.jpg"), "2.jpg", "renommé", false},
                                {"c.png", "3.png", "renommé", false}}));
    EXPECT_EQ(summary, "2 fichiers seront renommés, 1 ne le sera pas.");
    EXPECT_EQ(directory.contents(), before) << "a preview touches nothing";
    EXPECT_EQ(processingList(), (Names{"b.jpg", "caf\xe9.jpg", "c.png"}));
    EXPECT_EQ(form().spinNbreDepart->text(), "1");
    EXPECT_EQ(form().eNbreChiffres->text(), "1");
    EXPECT_TRUE(messages.boxes.empty());
}

// The entries past the last number are named, and marked as left out.
TEST_F(PreviewTest, EntriesBeyondTheNumbersAreShownLeftOut) {
    openAndFill({"a.jpg", "b.jpg", "c.png"});
    typeInto(form().spinNbreDepart, "2147483646");
    activateOnProcessingList();
    onPreview([this](PreviewDialog& dialog) {
        shown = rowsOf(dialog);
        summary = dialog.summary->text();
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(shown, (std::vector<Row>{{"a.jpg", "2147483646.jpg", "renommé", false},
                                       {"b.jpg", "", "hors de la plage des numéros", true},
                                       {"c.png", "", "hors de la plage des numéros", true}}));
    EXPECT_EQ(summary, "1 fichier sera renommé, 2 ne le seront pas.");
}

// The Menu key, two steps down: the text preview, with the radio button as it is.
TEST_F(PreviewTest, MenuKeyOpensTheTextPreview) {
    openAndFill({"a.jpg", "b.jpg"});
    typeInto(form().Edit2, "x");
    click(form().RadioButton2);
    form().ListBox1->setFocus();
    onMenu([this](QMenu&) {
        onPreview([this](PreviewDialog& dialog) { shown = rowsOf(dialog); });
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
    });
    QWidget* list = form().ListBox1;
    const QPoint centre = list->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, list->mapToGlobal(centre));
    QApplication::sendEvent(list, &menuKey);

    ASSERT_EQ(previews, 1);
    EXPECT_EQ(shown, (std::vector<Row>{{"a.jpg", "a.jpgx", "renommé", false},
                                       {"b.jpg", "b.jpgx", "renommé", false}}));
}

// By mouse: a right click on the list, then a click on the entry.
TEST_F(PreviewTest, RightClickOpensEitherPreview) {
    openAndFill({"a.jpg", "a.jpg"});
    for (int entry : {0, 1}) {
        onMenu([this, entry](QMenu& menu) {
            onPreview([this](PreviewDialog& dialog) { shown = rowsOf(dialog); });
            QAction* action = menu.actions().at(entry);
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        });
        QWidget* viewport = form().ListBox1->viewport();
        const QPoint point(5, 5);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &rightClick);
    }
    ASSERT_EQ(previews, 2);
    EXPECT_EQ(shown, (std::vector<Row>{{"a.jpg", "a.jpg", "inchangé", false},
                                       {"a.jpg", "a.jpg", "inchangé", false}}))
        << "the text preview, with no text";
}

TEST_F(PreviewTest, PreviewsAreOfferedOnlyWithEntries) {
    openAndFill({});
    EXPECT_FALSE(form().mnuApercuNumerique->isEnabled());
    EXPECT_FALSE(form().mnuApercuTexte->isEnabled());
    fillInOrder({"a.jpg"});
    EXPECT_TRUE(form().mnuApercuNumerique->isEnabled());
    EXPECT_TRUE(form().mnuApercuTexte->isEnabled());
    click(form().Button3);
    EXPECT_FALSE(form().mnuApercuNumerique->isEnabled());
    pressKey(Qt::Key_F7);
    EXPECT_EQ(previews, 0);
}

// Where the button would refuse the fields, the preview refuses them with the same box.
TEST_F(PreviewTest, FieldsTheButtonRefusesShowItsBoxInstead) {
    openAndFill({"a.jpg"});
    typeInto(form().eNbreChiffres, "abc");
    form().ListBox1->setFocus();
    onPreview([](PreviewDialog&) {});
    pressKey(Qt::Key_F7);
    EXPECT_EQ(previews, 0);
    ASSERT_EQ(messages.boxes.size(), 1U);
    const Box refused = messages.boxes.front();

    click(form().Button3);
    ASSERT_EQ(messages.boxes.size(), 2U);
    EXPECT_EQ(messages.boxes.back(), refused);
}

// "Renommer" is the button's own run: the same files, the same box, the same undo.
TEST_F(PreviewTest, RenameFromThePreviewIsTheButtonsRun) {
    const Names listed{"b.jpg", "a.jpg", "c.png"};
    const Files before = directory.contents();
    openAndFill(listed);
    onPreview([](PreviewDialog& dialog) { dialog.renameButton->click(); });
    pressKey(Qt::Key_F7);
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the preview closed";
    const Files fromPreview = directory.contents();
    const auto boxesFromPreview = messages.boxes;
    const QString startFromPreview = form().spinNbreDepart->text();
    EXPECT_TRUE(processingList().empty());

    form().mnuAnnuler->trigger();
    ASSERT_EQ(directory.contents(), before);
    EXPECT_EQ(form().spinNbreDepart->text(), "1");
    messages.boxes.clear();
    fillInOrder(listed);
    click(form().Button3);

    EXPECT_EQ(fromPreview, directory.contents());
    EXPECT_EQ(boxesFromPreview, messages.boxes);
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(messages.boxes.front().text.contains("existe déjà"));
    EXPECT_EQ(startFromPreview, form().spinNbreDepart->text());
}

// Tab to "Renommer" and Enter: the focused button's choice, as in any dialog.
TEST_F(PreviewTest, TabThenEnterOnRenommerRenames) {
    openAndFill({"a.jpg", "b.jpg"});
    onPreview([](PreviewDialog& dialog) {
        ASSERT_EQ(dialog.focusWidget(), dialog.table);
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), dialog.renameButton);
        pressKey(Qt::Key_Return);
    });
    pressKey(Qt::Key_F7);
    ASSERT_EQ(previews, 1);
    // "1.jpg" is taken: "b.jpg" alone is renamed, and the failure of "a.jpg" reported.
    EXPECT_EQ(directory.contents(), (Files{{"1.jpg", "one"},
                                           {"2.jpg", "b"},
                                           {"a.jpg", "a"},
                                           {"c.png", "c"},
                                           {"caf\xe9.jpg", "cafe"}}));
    EXPECT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(processingList().empty());
}

// The run's report never shows behind a preview whose prediction it has made stale, nor beside
// a "Renommer" that could be pressed again.
TEST_F(PreviewTest, ThePreviewIsClosedBeforeTheRunsReport) {
    openAndFill({"b.jpg", "a.jpg"});
    std::vector<bool> previewOpenAtBox;
    messages.onShow = [&](const Box&) {
        bool open = false;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            open = open || (qobject_cast<PreviewDialog*>(widget) && widget->isVisible());
        }
        previewOpenAtBox.push_back(open);
    };
    onPreview([](PreviewDialog& dialog) { dialog.renameButton->click(); });
    pressKey(Qt::Key_F7);
    ASSERT_EQ(previews, 1);
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(messages.boxes[0].text.contains("existe déjà"));
    EXPECT_EQ(previewOpenAtBox, std::vector<bool>{false});
}

// A name that will start with a dot leaves the file list: the preview says so, as the run will.
TEST_F(PreviewTest, NamesThatWillBeHiddenAreForetold) {
    openAndFill({"a.jpg", "b.jpg"});
    typeInto(form().Edit2, "b");
    click(form().RadioButton3);
    activateOnProcessingList();
    onPreview([this](PreviewDialog& dialog) {
        shown = rowsOf(dialog);
        summary = dialog.summary->text();
    });
    pressKey(Qt::Key_F8);
    ASSERT_EQ(previews, 1);
    EXPECT_EQ(shown, (std::vector<Row>{{"a.jpg", "a.jpg", "inchangé", false},
                                       {"b.jpg", ".jpg", "renommé, deviendra caché", false}}));
    EXPECT_EQ(summary, "1 fichier sera renommé, 1 garde son nom, 1 deviendra caché.");
}

TEST_F(PreviewTest, FermerAndEscapeTouchNothing) {
    openAndFill({"a.jpg", "b.jpg"});
    const Files before = directory.contents();
    onPreview([](PreviewDialog& dialog) { dialog.closeButton->click(); });
    pressKey(Qt::Key_F8);
    activateOnProcessingList();
    onPreview([](PreviewDialog&) { pressKey(Qt::Key_Escape); });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(directory.contents(), before);
    EXPECT_EQ(processingList(), (Names{"a.jpg", "b.jpg"}));
}

// The table, its columns and the summary are named; Tab goes from the table to both buttons.
TEST_F(PreviewTest, DialogIsReachableByKeysAndNamed) {
    openAndFill({"a.jpg"});
    onPreview([](PreviewDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tobrelk – Aperçu");
        EXPECT_FALSE(dialog.table->accessibleName().isEmpty());
        // A screen reader reads the summary as it is shown.
        QAccessibleInterface* summary = QAccessible::queryAccessibleInterface(dialog.summary);
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->text(QAccessible::Name), dialog.summary->text());
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog.table);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
        // Screen readers name a column by its header; Qt's header cells are not asked for here,
        // since Qt never frees the ones it hands out.
        for (int column = 0; column < 3; ++column) {
            EXPECT_FALSE(
                dialog.table->model()->headerData(column, Qt::Horizontal).toString().isEmpty())
                << column;
        }
        EXPECT_EQ(dialog.focusWidget(), dialog.table);
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.renameButton);
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(dialog.focusWidget(), dialog.closeButton);
        pressKey(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Enter closes by default";
    });
    pressKey(Qt::Key_F7);
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(directory.exists("a.jpg"));
}

}  // namespace
}  // namespace tobrelk::testing
