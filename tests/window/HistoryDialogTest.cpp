#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QDateTime>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

#include "CaseName.h"
#include "WindowTest.h"
#include "window/HistoryDialog.h"
#include "window/HistoryModel.h"
#include "window/Language.h"

namespace tobrelk::testing {
namespace {

using history::RunState;
using history::RunSummary;
using renaming::TextPlacement;
using window::HistoryDialog;

// Noon in UTC, so that the day is the same in every time zone.
constexpr std::int64_t kNoon17December2026 = 1797508800;
constexpr std::int64_t kNoon2March2025 = 1740916800;

RunSummary numbering(std::string journal, std::int32_t start, RunState state) {
    return {.journal = std::move(journal),
            .time = kNoon17December2026,
            .run = {.directory = "/home/u/photos",
                    .action = renaming::NumberingAction{},
                    .startBefore = start},
            .renamed = 3,
            .state = state};
}

RunSummary textRun(std::string journal, TextPlacement placement, std::string text, RunState state) {
    return {.journal = std::move(journal),
            .time = kNoon2March2025,
            .run = {.directory = "/home/u/caf\xe9\n",
                    .action = renaming::TextAction{placement, std::move(text)}},
            .renamed = 100000,
            .state = state};
}

// The history of the tests: newest first, one run of each kind and state.
const std::vector<RunSummary> kRuns{
    numbering("4", 1, RunState::Done),
    textRun("3", TextPlacement::Before, "x", RunState::TakenBack),
    textRun("2", TextPlacement::After, "2021_", RunState::PartlyTakenBack),
    textRun("1", TextPlacement::Erase, "IMG\t", RunState::Done),
};

// The local time of day of `time`, as the table shows it.
QString timeOfDay(std::int64_t time) {
    return QDateTime::fromSecsSinceEpoch(time).time().toString(QStringLiteral("HH:mm"));
}

class HistoryDialogTest : public ::testing::Test {
  protected:
    // Shows the history of `runs`, active and focused as the user meets it.
    HistoryDialog& show(std::vector<RunSummary> runs = kRuns,
                        const QLocale& locale = QLocale(QLocale::French)) {
        dialog.emplace(std::move(runs), locale, nullptr);
        QObject::connect(&*dialog, &HistoryDialog::undoRequested,
                         [this](const std::string& journal) { asked.push_back(journal); });
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&*dialog));
        return *dialog;
    }

    void press(Qt::Key key) { QTest::keyClick(dialog->focusWidget(), key); }

    std::vector<QString> row(int row) {
        const QAbstractItemModel& model = *dialog->table->model();
        std::vector<QString> texts;
        for (int column = 0; column < model.columnCount(); ++column) {
            texts.push_back(model.index(row, column).data().toString());
        }
        return texts;
    }

    // The cell of `row` and `column` as `delegate` draws it in a space too narrow for its text,
    // the table asking for `elide`.
    QImage drawn(const QAbstractItemDelegate& delegate, int row, int column,
                 Qt::TextElideMode elide) {
        QStyleOptionViewItem option;
        option.initFrom(dialog->table->viewport());
        option.rect = QRect(0, 0, 160, dialog->table->rowHeight(row));
        option.textElideMode = elide;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, dialog->table->model()->index(row, column));
        return image;
    }

    std::optional<HistoryDialog> dialog;
    std::vector<std::string> asked;
};

TEST_F(HistoryDialogTest, EachRunShowsWhenWhereWhatHowManyAndItsState) {
    show();
    ASSERT_EQ(dialog->table->model()->rowCount(), 4);
    const QString december = "17 décembre 2026 à " + timeOfDay(kNoon17December2026);
    const QString march = "2 mars 2025 à " + timeOfDay(kNoon2March2025);
    // The directory's bytes shown as names are: the byte that is not UTF-8 and the line break
    // as escapes.
    const QString elsewhere = "/home/u/caf\\xE9\\n";
    EXPECT_EQ(row(0), (std::vector<QString>{december, "/home/u/photos",
                                            "numérotation à partir de 1", "3", "fait"}));
    EXPECT_EQ(row(1), (std::vector<QString>{march, elsewhere, "«\u00a0x\u00a0» avant le nom",
                                            "100\u202f000", "annulé"}));
    EXPECT_EQ(row(2), (std::vector<QString>{march, elsewhere, "«\u00a02021_\u00a0» après le nom",
                                            "100\u202f000", "annulé en partie"}));
    EXPECT_EQ(row(3), (std::vector<QString>{march, elsewhere, "«\u00a0IMG\\t\u00a0» effacé du nom",
                                            "100\u202f000", "fait"}));
    // Dates and counts are never cut short, nor the count's heading.
    const QFontMetrics metrics = dialog->table->fontMetrics();
    EXPECT_GT(dialog->table->columnWidth(0), metrics.horizontalAdvance(december));
    EXPECT_GT(dialog->table->columnWidth(3),
              dialog->table->horizontalHeader()->sectionSizeHint(3) - 1);
}

// The date in the user's English, with its clock, and the counts grouped as English does.
TEST_F(HistoryDialogTest, EnglishDatesAndCountsFollowTheLocale) {
    window::installLanguage(window::Language::English);
    const struct {
        QLocale locale;
        QString date, clock;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "December 17, 2026", "h:mm AP"},
                 {QLocale(QLocale::English, QLocale::UnitedKingdom), "17 December 2026", "HH:mm"}};
    for (const auto& [locale, date, clock] : cases) {
        show(kRuns, locale);
        const QTime noon = QDateTime::fromSecsSinceEpoch(kNoon17December2026).time();
        EXPECT_EQ(row(0)[0], date + " at " + noon.toString(clock));
        EXPECT_EQ(row(1)[3], "100,000");
    }
    window::installLanguage(window::Language::French);
}

// What a run did is never cut in its middle: its column fits it, up to a width beyond which it
// is cut at its end, whole in its tooltip and to a screen reader.
TEST_F(HistoryDialogTest, WhatARunDidIsShownWholeOrCutAtItsEnd) {
    const std::string longText(200, 'x');
    show({numbering("6", 100, RunState::Done),
          textRun("5", TextPlacement::Before, longText, RunState::Done)});
    const int action = window::HistoryModel::Action;
    const QString numbered = "numérotation à partir de 100";
    const QString whole = "«\u00a0" + QString::fromStdString(longText) + "\u00a0» avant le nom";
    EXPECT_EQ(row(0)[action], numbered);
    const QFontMetrics metrics = dialog->table->fontMetrics();
    EXPECT_GT(dialog->table->columnWidth(action), metrics.horizontalAdvance(numbered));
    EXPECT_LT(dialog->table->columnWidth(action), metrics.horizontalAdvance(whole));
    const QModelIndex cut = dialog->table->model()->index(1, action);
    EXPECT_EQ(cut.data(Qt::ToolTipRole).toString(), whole);
    EXPECT_EQ(cut.data(Qt::AccessibleTextRole).toString(), whole);
    // The table asks its cells to cut in the middle, as a directory reads best.
    ASSERT_EQ(dialog->table->textElideMode(), Qt::ElideMiddle);
    const QStyledItemDelegate plain;
    const QImage shown =
        drawn(*dialog->table->itemDelegateForIndex(cut), 1, action, Qt::ElideMiddle);
    EXPECT_EQ(shown, drawn(plain, 1, action, Qt::ElideRight));
    EXPECT_NE(shown, drawn(plain, 1, action, Qt::ElideMiddle));
}

// Arrows choose the run; its undo is offered while some of its files are still renamed.
TEST_F(HistoryDialogTest, UndoIsOfferedForARunWithFilesToTakeBack) {
    show();
    EXPECT_EQ(dialog->table->currentIndex().row(), 0) << "the newest run is chosen first";
    std::vector<bool> offered{dialog->undoButton->isEnabled()};
    for (int step = 1; step < 4; ++step) {
        press(Qt::Key_Down);
        offered.push_back(dialog->undoButton->isEnabled());
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, false, true, true}));
}

// Down, Tab, Enter: the undo of the run chosen is asked for, the history staying open.
TEST_F(HistoryDialogTest, KeysChooseAnOlderRunAndAskForItsUndo) {
    show();
    ASSERT_EQ(dialog->focusWidget(), dialog->table);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    ASSERT_EQ(dialog->focusWidget(), dialog->undoButton);
    press(Qt::Key_Return);
    EXPECT_EQ(asked, (std::vector<std::string>{"2"}));
    EXPECT_TRUE(dialog->isVisible());
}

// Each way out of the history, from the table as it opens; none asks for an undo.
struct Closing {
    const char* title;
    std::vector<Qt::Key> keys;
};

void PrintTo(const Closing& closing, std::ostream* out) {
    *out << closing.title;
}

class HistoryClosing : public HistoryDialogTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(HistoryClosing, ClosesWithoutAnUndo) {
    show();
    for (const Qt::Key key : GetParam().keys) press(key);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HistoryClosing,
    ::testing::Values(Closing{"Enter on the table", {Qt::Key_Return}},
                      Closing{"Escape", {Qt::Key_Escape}},
                      Closing{"Enter on Fermer", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}},
                      Closing{"Space on Fermer", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}}),
    testing::NamedByPrintTo());

// Shown anew after an undo, the history keeps the run chosen, now taken back.
TEST_F(HistoryDialogTest, TheRunChosenStaysChosenInTheNewHistory) {
    show();
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    std::vector<RunSummary> after = kRuns;
    after[2].state = RunState::TakenBack;
    after.insert(after.begin(), numbering("5", 4, RunState::Done));
    dialog->setRuns(after);
    EXPECT_EQ(dialog->table->currentIndex().row(), 3);
    EXPECT_EQ(row(3).back(), "annulé");
    EXPECT_FALSE(dialog->undoButton->isEnabled());
}

TEST_F(HistoryDialogTest, AnEmptyHistoryOffersNoUndo) {
    show({});
    EXPECT_FALSE(dialog->undoButton->isEnabled());
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(asked.empty());
}

// The table, its columns and both buttons are named; Tab goes from the table to both buttons.
TEST_F(HistoryDialogTest, TheHistoryIsNamedForScreenReaders) {
    show();
    EXPECT_EQ(dialog->windowTitle(), "Tobrelk – Historique des renommages");
    EXPECT_FALSE(dialog->table->accessibleName().isEmpty());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(dialog->table);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    for (int column = 0; column < dialog->table->model()->columnCount(); ++column) {
        EXPECT_FALSE(
            dialog->table->model()->headerData(column, Qt::Horizontal).toString().isEmpty())
            << column;
    }
    EXPECT_EQ(dialog->undoButton->text(), "Annuler ce renommage");
    EXPECT_EQ(dialog->closeButton->text(), "Fermer");
    press(Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), dialog->undoButton);
    press(Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), dialog->closeButton);
}

}  // namespace
}  // namespace tobrelk::testing
