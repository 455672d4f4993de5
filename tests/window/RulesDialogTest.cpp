// The rules' dialog, driven by keys on the real window: a chain built, edited, previewed live,
// kept as presets and for the next opening.

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFont>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>

#include "CaseName.h"
#include "Pictures.h"
#include "Songs.h"
#include "WindowTest.h"
#include "renaming/rules/RulesFile.h"
#include "window/ErrorReport.h"
#include "window/HistoryDialog.h"
#include "window/HistoryModel.h"
#include "window/RulesDialog.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Files = std::map<std::string, std::string>;
using window::RulesDialog;
namespace rules = renaming::rules;

// One row of the preview as the user reads it.
struct ShownRow {
    QString current;
    QString next;
    QString outcome;
    // Red, with the warning sign.
    bool marked = false;
    // A name that changes, in bold.
    bool changed = false;
    bool operator==(const ShownRow&) const = default;
};

void PrintTo(const ShownRow& row, std::ostream* out) {
    *out << row.current.toStdString() << " → " << row.next.toStdString() << " : "
         << row.outcome.toStdString() << (row.marked ? " (marked)" : "")
         << (row.changed ? " (changed)" : "");
}

ShownRow rowOf(const QAbstractItemModel& model, int row) {
    const QModelIndex outcome = model.index(row, 2);
    const bool coloured = model.data(outcome, Qt::ForegroundRole).isValid();
    EXPECT_EQ(coloured, !model.data(outcome, Qt::DecorationRole).isNull()) << "row " << row;
    const QModelIndex next = model.index(row, 1);
    return {model.index(row, 0).data().toString(), next.data().toString(),
            outcome.data().toString(), coloured,
            model.data(next, Qt::FontRole).value<QFont>().bold()};
}

std::vector<ShownRow> rowsOf(const RulesDialog& dialog) {
    std::vector<ShownRow> rows;
    for (int row = 0; row < dialog.table->model()->rowCount(); ++row) {
        rows.push_back(rowOf(*dialog.table->model(), row));
    }
    return rows;
}

QStringList rulesOf(const RulesDialog& dialog) {
    QStringList shown;
    const QAbstractItemModel& model = *dialog.rules->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex rule = model.index(row, 0);
        shown.append((rule.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "[x] " : "[ ] ") +
                     rule.data().toString());
    }
    return shown;
}

// The control of the dialog in front that keys go to.
QWidget* focused() {
    QWidget* dialog = QApplication::activeModalWidget();
    return dialog != nullptr ? dialog->focusWidget() : QApplication::focusWidget();
}

// The dialog active, its keys' shortcuts with it: the widgets learn of the window's activation
// after the window itself.
void waitUntilActive(QWidget* dialog) {
    dialog->activateWindow();
    EXPECT_TRUE(
        QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 10'000));
}

// Presses Tab until `control` has the focus, as a user reaches it.
void tabTo(QWidget* control) {
    for (int step = 0; step < 60 && focused() != control; ++step) pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), control) << control->objectName().toStdString();
}

// In the menu open, moves down to each entry of `path` in turn, opening submenus, and chooses
// the last; `then` is armed to run in whatever the choice opens.
void walkMenu(const QStringList& path, const std::function<void()>& then) {
    for (qsizetype step = 0; step < path.size(); ++step) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << path.join(" > ").toStdString();
        const auto activeText = [menu] {
            return menu->activeAction() ? menu->activeAction()->text() : QString();
        };
        for (int down = 0; down < 20 && activeText() != path[step]; ++down) {
            pressKey(Qt::Key_Down);
        }
        ASSERT_EQ(activeText(), path[step]);
        if (step + 1 < path.size()) {
            pressKey(Qt::Key_Right);
        } else {
            if (then) QTimer::singleShot(0, then);
            pressKey(Qt::Key_Return);
        }
    }
}

// Tabs to `button` and opens its menu with Space, then walks it. The dialog is active again
// once the menu is gone.
void chooseFromMenu(QPushButton* button, const QStringList& path,
                    const std::function<void()>& then = {}) {
    tabTo(button);
    QTimer::singleShot(0, button, [path, then] {
        walkMenu(path, then);
        while (QWidget* open = QApplication::activePopupWidget()) open->close();
    });
    pressKey(Qt::Key_Space);
    waitUntilActive(button->window());
}

// The button of the editor shown with that text.
QPushButton* shownButton(const RulesDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.editors->currentWidget()->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void addRule(RulesDialog& dialog, const QString& kind) {
    chooseFromMenu(dialog.addButton, {kind});
}

// Types into the focused control of the dialog in front.
void typeKeys(const QString& text) {
    QTest::keyClicks(focused(), text);
}

// Replaces the text of the focused field by typing.
void typeHere(const QString& text) {
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Backspace);
    typeKeys(text);
}

void insertField(RulesDialog& dialog, const QStringList& path) {
    chooseFromMenu(shownButton(dialog, "Insérer un champ"), path);
}

// Answers the question of a preset's name with `name`.
std::function<void()> answerName(const QString& name) {
    return [name] {
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(input, nullptr);
        typeHere(name);
        pressKey(Qt::Key_Return);
    };
}

void waitForPreview(const RulesDialog& dialog) {
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.previewPending(); }, 60'000));
}

class RulesTest : public WindowTest {
  protected:
    void SetUp() override {
        const char* before = std::getenv("XDG_CONFIG_HOME");
        if (before != nullptr) keptConfigHome = before;
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome.path()));
    }
    void TearDown() override {
        if (keptConfigHome) {
            qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(*keptConfigHome));
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    void openAndFill(const Names& names) {
        createFiles(names);
        openWindow();
        fillInOrder(names);
    }

    // Arms `use` to run in the rules' dialog as soon as it is open, its preview worked out; it
    // closes with Escape unless `use` closed it. Records what "Renommer" asked for.
    void onRules(std::function<void(RulesDialog&)> use) {
        QTimer::singleShot(0, &form(), [this, use = std::move(use)] {
            auto* dialog = qobject_cast<RulesDialog*>(QApplication::activeModalWidget());
            dialogs += dialog != nullptr;
            if (dialog == nullptr) return;
            waitUntilActive(dialog);
            QObject::connect(dialog, &RulesDialog::renameRequested,
                             [this](const rules::RuleChain& chain, const Names& entries) {
                                 requested.push_back({chain, entries});
                             });
            waitForPreview(*dialog);
            use(*dialog);
            if (dialog->isVisible()) pressKey(Qt::Key_Escape);
        });
    }

    void openByKey(std::function<void(RulesDialog&)> use) {
        activateOnProcessingList();
        onRules(std::move(use));
        pressKey(Qt::Key_R, Qt::ControlModifier);
    }

    std::string configFile(const std::string& name) const {
        return configHome.pathOf("tobrelk/" + name);
    }

    TempDirectory configHome;
    std::optional<std::string> keptConfigHome;
    int dialogs = 0;
    struct Request {
        rules::RuleChain chain;
        Names entries;
    };
    std::vector<Request> requested;
};

// Ctrl+R and the entry of either list's context menu open the dialog on the processing list's
// entries, in their order; with the list empty it is not offered.
TEST_F(RulesTest, OpensFromCtrlRAndBothListsMenusOnTheProcessingList) {
    openAndFill({"b.txt", "a.txt"});
    QStringList shownNames;
    const auto readNames = [&](RulesDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tobrelk – Renommer selon des règles");
        for (const ShownRow& row : rowsOf(dialog)) shownNames.append(row.current);
    };
    openByKey(readNames);
    for (QWidget* list :
         {static_cast<QWidget*>(form().ListBox1), static_cast<QWidget*>(form().FileListBox1)}) {
        activateOnProcessingList();
        list->setFocus();
        QTimer::singleShot(0, &form(), [this, readNames] {
            onRules(readNames);
            walkMenu({"Renommer selon des règles…"}, {});
        });
        pressKey(Qt::Key_F10, Qt::ShiftModifier);
    }
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(shownNames, (QStringList{"b.txt", "a.txt", "b.txt", "a.txt", "b.txt", "a.txt"}));

    click(form().Button5);
    EXPECT_FALSE(form().mnuRegles->isEnabled());
    activateOnProcessingList();
    onRules([](RulesDialog&) {});
    pressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 3);
    QApplication::processEvents();
}

// The jobs users ask renamers for, built by keys alone, and the names the preview shows.
struct ChainCase {
    const char* title;
    Names files;
    std::function<void(RulesDialog&)> build;
    Names newNames;
    QString summary;
};

void PrintTo(const ChainCase& chainCase, std::ostream* out) {
    *out << chainCase.title;
}

class ChainsByKeys : public RulesTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainsByKeys, ShowTheirNewNamesAndRenameThem) {
    const ChainCase& chainCase = GetParam();
    openAndFill(chainCase.files);
    std::vector<ShownRow> shown;
    QString summary;
    openByKey([&](RulesDialog& dialog) {
        chainCase.build(dialog);
        waitForPreview(dialog);
        shown = rowsOf(dialog);
        summary = dialog.summary->text();
        tabTo(dialog.renameButton);
        pressKey(Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible()) << "Renommer closes the dialog";
    });
    std::vector<ShownRow> expected;
    Files after;
    for (std::size_t i = 0; i < chainCase.files.size(); ++i) {
        expected.push_back({QString::fromStdString(chainCase.files[i]),
                            QString::fromStdString(chainCase.newNames[i]), "renommé", false, true});
        after[chainCase.newNames[i]] = chainCase.files[i];
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(summary, chainCase.summary);
    ASSERT_EQ(requested.size(), 1U);
    EXPECT_EQ(requested[0].entries, chainCase.files);
    // Renamed as the preview said, and the lists as after any run.
    EXPECT_EQ(directory.contents(), after);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(processingList().empty());
    EXPECT_EQ(fileList(), chainCase.newNames);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ChainsByKeys,
    ::testing::Values(
        ChainCase{"a template then the extension in lower case",
                  {"IMG_0001.JPG", "IMG_0002.JPG", "IMG_0003.JPG"},
                  [](RulesDialog& dialog) {
                      addRule(dialog, "Modèle");
                      typeHere("Vacances 2026 - ");
                      insertField(dialog, {"Numéro", "3 chiffres"});
                      insertField(dialog, {"Extension, avec son point"});
                      addRule(dialog, "Extension");
                  },
                  {"Vacances 2026 - 001.jpg", "Vacances 2026 - 002.jpg", "Vacances 2026 - 003.jpg"},
                  "3 fichiers seront renommés."},
        ChainCase{"each word capitalised",
                  {"la vie en rose.mp3"},
                  [](RulesDialog& dialog) {
                      addRule(dialog, "Casse");
                      pressKey(Qt::Key_Down);
                      pressKey(Qt::Key_Down);
                  },
                  {"La Vie En Rose.mp3"},
                  "1 fichier sera renommé."},
        ChainCase{"a regular expression with captures",
                  {"2026-12-18 notes.txt"},
                  [](RulesDialog& dialog) {
                      addRule(dialog, "Remplacer");
                      typeKeys(R"(^(\d{4})-(\d\d)-(\d\d))");
                      pressKey(Qt::Key_Tab);
                      typeKeys("$3.$2.$1");
                      pressKey(Qt::Key_Tab);
                      pressKey(Qt::Key_Space);
                  },
                  {"18.12.2026 notes.txt"},
                  "1 fichier sera renommé."},
        ChainCase{"a counter with a start, a step and a width, at the start",
                  {"a.txt", "b.txt"},
                  [](RulesDialog& dialog) {
                      addRule(dialog, "Numéroter");
                      typeHere("10");
                      pressKey(Qt::Key_Tab);
                      typeHere("5");
                      pressKey(Qt::Key_Tab);
                      typeHere("4");
                      tabTo(dialog.editors->currentWidget()->findChildren<QComboBox*>().front());
                      pressKey(Qt::Key_Up);
                  },
                  {"0010 a.txt", "0015 b.txt"},
                  "2 fichiers seront renommés."}),
    NamedByPrintTo());

// Every name the run would refuse or fail is marked with the run's own reason; a name that is
// not UTF-8 is left as it is, shown escaped and marked.
TEST_F(RulesTest, ThePreviewMarksWhatTheRunWouldRefuse) {
    directory.write("c.txt");
    openAndFill({"a.txt", "b.txt", "d.txt", "caf\xe9.txt"});
    std::vector<ShownRow> shown;
    QString summary;
    openByKey([&](RulesDialog& dialog) {
        addRule(dialog, "Remplacer");
        typeHere("^[ab]");
        pressKey(Qt::Key_Tab);
        typeHere("c");
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Space);
        addRule(dialog, "Remplacer");
        typeHere("d");
        pressKey(Qt::Key_Tab);
        typeHere("e");
        waitForPreview(dialog);
        shown = rowsOf(dialog);
        summary = dialog.summary->text();
    });
    EXPECT_EQ(shown, (std::vector<ShownRow>{
                         {"a.txt", "c.txt", "existe déjà", true, false},
                         {"b.txt", "c.txt", "nom en double", true, false},
                         {"d.txt", "e.txt", "renommé", false, true},
                         {window::displayName("caf\xe9.txt"), window::displayName("caf\xe9.txt"),
                          "inchangé\u00a0: ce nom n'est pas de l'UTF-8 valide", true, false}}));
    EXPECT_EQ(summary,
              "1 fichier sera renommé, 2 ne le seront pas, 1 garde son nom. 1 nom laissé tel "
              "quel par les règles.");
}

// An expression that does not compile is shown at its rule, and nothing is renamed until it
// is mended.
TEST_F(RulesTest, AnInvalidExpressionIsShownAtItsRuleWithNothingRenamed) {
    openAndFill({"a.txt"});
    openByKey([](RulesDialog& dialog) {
        addRule(dialog, "Remplacer");
        typeHere("a(");
        pressKey(Qt::Key_Tab);
        typeHere("b");
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Space);
        EXPECT_EQ(dialog.ruleProblem->text(),
                  "Cette règle ne peut pas s'appliquer\u00a0: expression régulière invalide au "
                  "caractère 3.");
        EXPECT_EQ(dialog.summary->text(),
                  "Rien ne sera renommé\u00a0: règle 1, expression régulière invalide au "
                  "caractère 3.");
        EXPECT_EQ(rowsOf(dialog), (std::vector<ShownRow>{{"a.txt", "a.txt", "", false, false}}));
        const QModelIndex rule = dialog.rules->model()->index(0, 0);
        EXPECT_FALSE(rule.data(Qt::DecorationRole).isNull()) << "the rule is marked";
        EXPECT_FALSE(dialog.renameButton->isEnabled());

        tabTo(dialog.editors->currentWidget()->findChildren<QLineEdit*>().front());
        pressKey(Qt::Key_End);
        typeKeys(")");
        waitForPreview(dialog);
        EXPECT_EQ(dialog.ruleProblem->text(), "");
        EXPECT_TRUE(dialog.rules->model()->index(0, 0).data(Qt::DecorationRole).isNull());
        EXPECT_EQ(rowsOf(dialog),
                  (std::vector<ShownRow>{{"a.txt", "b.txt", "renommé", false, true}}));
        EXPECT_TRUE(dialog.renameButton->isEnabled());
    });
    EXPECT_EQ(dialogs, 1);
}

// Rules are moved by Alt+Up and the buttons, turned off by Space and removed by Delete, each
// change previewed at once.
TEST_F(RulesTest, RulesAreMovedTurnedOffAndRemovedByKeys) {
    openAndFill({"a.txt"});
    openByKey([](RulesDialog& dialog) {
        const auto newName = [&dialog] {
            waitForPreview(dialog);
            return rowsOf(dialog).front().next;
        };
        addRule(dialog, "Casse");
        pressKey(Qt::Key_Down);
        addRule(dialog, "Remplacer");
        typeHere("a");
        pressKey(Qt::Key_Tab);
        typeHere("b");
        EXPECT_EQ(newName(), "b.txt");
        tabTo(dialog.rules);
        pressKey(Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(rulesOf(dialog), (QStringList{"[x] Remplacer «\u00a0a\u00a0» par «\u00a0b\u00a0»",
                                                "[x] Casse\u00a0: MAJUSCULES"}));
        EXPECT_EQ(newName(), "B.txt");
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Space);
        EXPECT_EQ(rulesOf(dialog), (QStringList{"[x] Remplacer «\u00a0a\u00a0» par «\u00a0b\u00a0»",
                                                "[ ] Casse\u00a0: MAJUSCULES"}));
        EXPECT_EQ(newName(), "b.txt");
        tabTo(dialog.upButton);
        pressKey(Qt::Key_Space);
        EXPECT_EQ(rulesOf(dialog),
                  (QStringList{"[ ] Casse\u00a0: MAJUSCULES",
                               "[x] Remplacer «\u00a0a\u00a0» par «\u00a0b\u00a0»"}));
        tabTo(dialog.rules);
        pressKey(Qt::Key_Delete);
        EXPECT_EQ(rulesOf(dialog),
                  (QStringList{"[x] Remplacer «\u00a0a\u00a0» par «\u00a0b\u00a0»"}));
        EXPECT_EQ(newName(), "b.txt");
    });
    EXPECT_EQ(dialogs, 1);
}

// Tab reaches every control, the chosen rule's editor among them, in the order they are seen.
TEST_F(RulesTest, TabReachesEveryControl) {
    openAndFill({"a.txt"});
    openByKey([](RulesDialog& dialog) {
        addRule(dialog, "Casse");
        addRule(dialog, "Remplacer");
        tabTo(dialog.rules);
        pressKey(Qt::Key_Up);
        std::vector<QWidget*> reached;
        for (int step = 0; step < 20; ++step) {
            pressKey(Qt::Key_Tab);
            reached.push_back(focused());
            if (reached.back() == dialog.rules) break;
        }
        const auto fields = dialog.editors->currentWidget()->findChildren<QComboBox*>();
        ASSERT_EQ(fields.size(), 2);
        EXPECT_EQ(reached,
                  (std::vector<QWidget*>{dialog.addButton, dialog.removeButton, dialog.downButton,
                                         fields[0], fields[1], dialog.table, dialog.presetsButton,
                                         dialog.renameButton, dialog.closeButton, dialog.rules}))
            << "Monter is off for the first rule";
        EXPECT_FALSE(dialog.upButton->isEnabled());
    });
}

// Enter in a rule's field renames nothing and leaves the dialog open; Escape closes it.
TEST_F(RulesTest, EnterInAFieldRenamesNothingAndEscapeCloses) {
    openAndFill({"a.txt"});
    const Files before = directory.contents();
    bool openAfterEnter = false;
    openByKey([&](RulesDialog& dialog) {
        addRule(dialog, "Remplacer");
        typeHere("a");
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Tab);
        pressKey(Qt::Key_Return);
        tabTo(dialog.table);
        pressKey(Qt::Key_Return);
        openAfterEnter = dialog.isVisible();
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(directory.contents(), before);
}

// A chain saved under a name is listed, loaded after the program is started again, replaced
// after a question and removed; its file is kept where the README says.
TEST_F(RulesTest, PresetsAreSavedLoadedReplacedAndRemoved) {
    openAndFill({"a.txt"});
    QStringList loaded;
    openByKey([&](RulesDialog& dialog) {
        addRule(dialog, "Casse");
        pressKey(Qt::Key_Down);
        chooseFromMenu(dialog.presetsButton, {"Enregistrer sous…"}, answerName("Vacances"));
    });
    EXPECT_TRUE(configHome.exists("tobrelk/presets/Vacances.json"));
    openWindow();
    fillInOrder({"a.txt"});
    openByKey([&](RulesDialog& dialog) {
        tabTo(dialog.rules);
        pressKey(Qt::Key_Delete);
        EXPECT_TRUE(rulesOf(dialog).isEmpty());
        chooseFromMenu(dialog.presetsButton, {"Charger", "Vacances"});
        loaded = rulesOf(dialog);
        waitForPreview(dialog);
        EXPECT_EQ(rowsOf(dialog).front().next, "A.txt");

        messages.answers = {0};
        addRule(dialog, "Extension");
        chooseFromMenu(dialog.presetsButton, {"Enregistrer sous…"}, answerName("Vacances"));
        messages.answers = {0};
        chooseFromMenu(dialog.presetsButton, {"Supprimer", "Vacances"});
    });
    EXPECT_EQ(loaded, QStringList{"[x] Casse\u00a0: MAJUSCULES"});
    EXPECT_FALSE(configHome.exists("tobrelk/presets/Vacances.json"));
    ASSERT_EQ(messages.boxes.size(), 2U);
    EXPECT_EQ(messages.boxes[0].text,
              "Le préréglage «\u00a0Vacances\u00a0» existe déjà. Le remplacer\u00a0?");
    EXPECT_EQ(messages.boxes[1].text, "Supprimer le préréglage «\u00a0Vacances\u00a0»\u00a0?");
}

// A chain kept as a preset, loaded after the program is started again, renames through the
// runs' one path: the history says what the chain did, and Ctrl+Z takes it back.
TEST_F(RulesTest, APresetRunsAfterARestartThenCtrlZTakesItBack) {
    const Names files{"IMG_0001.JPG", "IMG_0002.JPG"};
    openAndFill(files);
    const Files before = directory.contents();
    openByKey([](RulesDialog& dialog) {
        addRule(dialog, "Remplacer");
        typeKeys("IMG_");
        pressKey(Qt::Key_Tab);
        typeKeys("Vacances ");
        addRule(dialog, "Extension");
        chooseFromMenu(dialog.presetsButton, {"Enregistrer sous…"}, answerName("Vacances"));
    });
    ASSERT_EQ(directory.contents(), before) << "Escape renames nothing";

    openWindow();
    fillInOrder(files);
    openByKey([](RulesDialog& dialog) {
        tabTo(dialog.rules);
        for (int rule = 0; rule < 5 && !rulesOf(dialog).isEmpty(); ++rule) {
            pressKey(Qt::Key_Delete);
        }
        ASSERT_TRUE(rulesOf(dialog).isEmpty());
        chooseFromMenu(dialog.presetsButton, {"Charger", "Vacances"});
        waitForPreview(dialog);
        tabTo(dialog.renameButton);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(directory.contents(), (Files{{"Vacances 0001.jpg", "IMG_0001.JPG"},
                                           {"Vacances 0002.jpg", "IMG_0002.JPG"}}));

    activateOnProcessingList();
    QString action;
    QTimer::singleShot(0, &form(), [&action] {
        auto* history = qobject_cast<window::HistoryDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(history, nullptr);
        action = history->table->model()->index(0, window::HistoryModel::Action).data().toString();
        QTest::keyClick(history, Qt::Key_Escape);
    });
    pressKey(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(action,
              "règles\u00a0: Remplacer «\u00a0IMG_\u00a0» par «\u00a0Vacances \u00a0», "
              "Extension en minuscules");

    activateOnProcessingList();
    pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(directory.contents(), before);
    EXPECT_TRUE(messages.boxes.empty());
}

// A chain too long for a run's journal, which undo reads back, is refused with a box before
// anything is renamed.
TEST_F(RulesTest, AChainTooLongForItsJournalRenamesNothing) {
    configHome.makeDirectory("tobrelk");
    configHome.write("tobrelk/last-rules.json",
                     rules::formatRules(rules::RuleChain(
                         500, {rules::Replace{.find = "IMG_", .replacement = "Vacances "}})));
    openAndFill({"IMG_0001.JPG"});
    const Files before = directory.contents();
    openByKey([](RulesDialog& dialog) {
        tabTo(dialog.renameButton);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(directory.contents(), before);
    ASSERT_EQ(messages.boxes.size(), 1U);
    EXPECT_TRUE(messages.boxes[0].text.startsWith(
        "Ces règles sont trop longues pour le journal des renommages\u00a0: aucun fichier n'a "
        "été renommé."));
}

// The last chain comes back at the next opening, and after the program is started again.
TEST_F(RulesTest, TheLastChainComesBackAtTheNextOpening) {
    openAndFill({"a.txt"});
    openByKey([](RulesDialog& dialog) {
        addRule(dialog, "Casse");
        pressKey(Qt::Key_Down);
    });
    EXPECT_TRUE(configHome.exists("tobrelk/last-rules.json"));
    for (int opening = 0; opening < 2; ++opening) {
        if (opening == 1) {
            openWindow();
            fillInOrder({"a.txt"});
        }
        std::vector<ShownRow> shown;
        openByKey([&](RulesDialog& dialog) {
            EXPECT_EQ(rulesOf(dialog), QStringList{"[x] Casse\u00a0: MAJUSCULES"});
            shown = rowsOf(dialog);
        });
        EXPECT_EQ(shown, (std::vector<ShownRow>{{"a.txt", "A.txt", "renommé", false, true}}));
    }
    EXPECT_EQ(dialogs, 3);
    EXPECT_TRUE(messages.boxes.empty());
}

// A damaged or hand-edited preset is refused whole, with a box that names it and its file; the
// last chain's file too, at the opening.
TEST_F(RulesTest, ADamagedPresetIsRefusedWholeWithItsName) {
    const rules::RuleChain upperThenLower{{rules::ChangeCase{rules::CaseStyle::Upper}},
                                          {rules::ChangeCase{rules::CaseStyle::Lower}}};
    std::string badSecondRule = rules::formatRules(upperThenLower);
    badSecondRule.replace(badSecondRule.rfind("\"lower\""), 7, "\"loud\"");
    const std::vector<std::pair<std::string, QString>> damaged{
        {"{", "n'est pas du JSON valide (octet 1)"},
        {badSecondRule, "a une valeur refusée pour «\u00a0style\u00a0», à la règle 2"}};
    openAndFill({"a.txt"});
    configHome.makeDirectory("tobrelk");
    configHome.makeDirectory("tobrelk/presets");
    configHome.write("tobrelk/last-rules.json", "[]");
    QStringList chains;
    for (const auto& [content, reason] : damaged) {
        configHome.write("tobrelk/presets/Abîmé.json", content);
        openByKey([&](RulesDialog& dialog) {
            chooseFromMenu(dialog.presetsButton, {"Charger", "Abîmé"});
            chains.append(rulesOf(dialog).join(", "));
        });
        ASSERT_EQ(messages.boxes.size(), 2U);
        EXPECT_EQ(messages.boxes[0].text,
                  QString("Les dernières règles utilisées ne sont pas reprises\u00a0: le fichier "
                          "«\u00a0%1\u00a0» n'est pas un fichier de règles de Tobrelk.")
                      .arg(QString::fromStdString(configFile("last-rules.json"))));
        EXPECT_EQ(messages.boxes[1].text,
                  QString("Le préréglage «\u00a0Abîmé\u00a0» n'est pas chargé\u00a0: le fichier "
                          "«\u00a0%1\u00a0» %2.")
                      .arg(QString::fromStdString(configFile("presets/Abîmé.json")), reason));
        messages.boxes.clear();
    }
    EXPECT_EQ(chains, (QStringList{"", ""})) << "nothing of a damaged file is taken";
    EXPECT_EQ(configHome.read("tobrelk/last-rules.json"), "[]") << "kept for its owner to mend";
}

// A file system whose listing of a directory waits until the test lets it go, as a slow disk
// would, and counts the listings.
class HeldListing : public platform::PosixFileSystem {
  public:
    void visitEntries(const std::string& directory,
                      const platform::EntryVisitor& visit) const override {
        ++listings;
        EXPECT_EQ(released.wait_for(std::chrono::minutes(1)), std::future_status::ready)
            << "the listing was never let go";
        PosixFileSystem::visitEntries(directory, visit);
    }
    void release() { gate.set_value(); }

    mutable std::atomic<int> listings = 0;

  private:
    std::promise<void> gate;
    std::shared_future<void> released = gate.get_future().share();
};

// While a long list's preview is worked out, the dialog takes every key and names the rows in
// sight; the whole list follows once the listing comes, of the chain as it is by then.
TEST_F(RulesTest, ALongListIsPreviewedOffTheWindowsThread) {
    constexpr int kEntries = 10'000;
    for (int i = 0; i < kEntries; ++i) directory.write("f" + std::to_string(i) + ".txt");
    HeldListing fileSystem;
    openWindow(fileSystem);
    chooseExtension(".txt");
    click(form().Button1);
    ASSERT_EQ(form().ListBox1->count(), kEntries);
    ShownRow firstWhileHeld;
    QString summaryWhileHeld;
    std::vector<ShownRow> shown;
    QString summary;
    activateOnProcessingList();
    QTimer::singleShot(0, &form(), [&] {
        auto* dialog = qobject_cast<RulesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        waitUntilActive(dialog);
        EXPECT_TRUE(dialog->previewPending());
        addRule(*dialog, "Casse");
        pressKey(Qt::Key_Down);
        EXPECT_TRUE(dialog->previewPending());
        firstWhileHeld = rowOf(*dialog->table->model(), 0);
        summaryWhileHeld = dialog->summary->text();
        fileSystem.release();
        waitForPreview(*dialog);
        shown = {rowOf(*dialog->table->model(), 0), rowOf(*dialog->table->model(), kEntries - 1)};
        summary = dialog->summary->text();
        pressKey(Qt::Key_Escape);
    });
    pressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(firstWhileHeld, (ShownRow{"f0.txt", "F0.txt", "", false, true}));
    EXPECT_EQ(summaryWhileHeld, "Calcul de l'aperçu…");
    EXPECT_EQ(shown, (std::vector<ShownRow>{{"f0.txt", "F0.txt", "renommé", false, true},
                                            {"f9999.txt", "F9999.txt", "renommé", false, true}}));
    EXPECT_EQ(summary, "10\u202f000 fichiers seront renommés.");
    EXPECT_EQ(fileSystem.listings, 2) << "one for the chain at the opening, one for the last";
}

// Songs named "track - title" by keys, through the field menu's submenu for songs: "/" in a tag
// names no path, and a file without tags is left as it is and says why.
TEST_F(RulesTest, SongsAreNamedByTrackAndTitle) {
    using testing::SongFormat;
    writeSong(directory.pathOf("b.flac"), SongFormat::Flac,
              {.title = "La Vie En Rose", .track = "3"});
    writeSong(directory.pathOf("a.mp3"), SongFormat::Id3v24, {.title = "AC/DC", .track = "12"});
    directory.write("notes.txt", "no song");
    openWindow();
    fillInOrder({"b.flac", "a.mp3", "notes.txt"});
    std::vector<ShownRow> shown;
    openByKey([&](RulesDialog& dialog) {
        addRule(dialog, "Modèle");
        typeHere("");
        insertField(dialog, {"Musique", "Numéro de piste", "2 chiffres"});
        typeKeys(" - ");
        insertField(dialog, {"Musique", "Titre"});
        insertField(dialog, {"Extension, avec son point"});
        waitForPreview(dialog);
        shown = rowsOf(dialog);
        tabTo(dialog.renameButton);
        pressKey(Qt::Key_Return);
    });
    EXPECT_EQ(shown,
              (std::vector<ShownRow>{{"b.flac", "03 - La Vie En Rose.flac", "renommé", false, true},
                                     {"a.mp3", "12 - AC_DC.mp3", "renommé", false, true},
                                     {"notes.txt", "notes.txt",
                                      "inchangé\u00a0: sans numéro de piste", true, false}}));
    // The run takes the values the preview showed.
    Names names;
    for (const auto& [name, content] : directory.contents()) names.push_back(name);
    EXPECT_EQ(names, (Names{"03 - La Vie En Rose.flac", "12 - AC_DC.mp3", "notes.txt"}));
}

// Photos of two cameras named "date taken, model, counter" by keys, the date in a format the
// menu shows by its example; a picture without Exif data is left as it is and says why.
TEST_F(RulesTest, PhotosAreNamedByDateTakenAndCamera) {
    writeTaggedPicture(directory.pathOf("a.jpg"), "JPG",
                       {{"Exif.Photo.DateTimeOriginal", "2026:07:14 12:03:55"},
                        {"Exif.Image.Model", "Canon EOS 80D"}});
    writeTaggedPicture(directory.pathOf("b.jpg"), "JPG",
                       {{"Exif.Photo.DateTimeOriginal", "2026:07:14 12:04:10"},
                        {"Exif.Image.Model", "NIKON D750"}});
    writePicture(directory.pathOf("c.jpg"), "JPG");
    openWindow();
    fillInOrder({"a.jpg", "b.jpg", "c.jpg"});
    std::vector<ShownRow> shown;
    openByKey([&](RulesDialog& dialog) {
        addRule(dialog, "Modèle");
        typeHere("");
        insertField(dialog, {"Photo", "Date de prise de vue", "2026-12-18 15.30.00"});
        typeKeys(" ");
        insertField(dialog, {"Photo", "Modèle de l'appareil"});
        typeKeys(" ");
        insertField(dialog, {"Numéro", "3 chiffres"});
        insertField(dialog, {"Extension, avec son point"});
        waitForPreview(dialog);
        shown = rowsOf(dialog);
    });
    EXPECT_EQ(shown,
              (std::vector<ShownRow>{
                  {"a.jpg", "2026-07-14 12.03.55 Canon EOS 80D 001.jpg", "renommé", false, true},
                  {"b.jpg", "2026-07-14 12.04.10 NIKON D750 002.jpg", "renommé", false, true},
                  {"c.jpg", "c.jpg", "inchangé\u00a0: sans date de prise de vue", true, false}}));
}

}  // namespace
}  // namespace tobrelk::testing
