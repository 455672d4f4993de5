#include "HistoryDialog.h"

#include <algorithm>
#include <utility>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "HistoryModel.h"
#include "ReadOnlyTable.h"

namespace tobrelk::window {
namespace {

// What a run did reads from its start: cut short, it loses its end rather than its middle, as
// a directory would.
class EndElidedDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideRight;
    }
};

// The widest what a run did may make its column, in average characters; a longer text, of a
// long text put before the names, is cut at its end, whole in its tooltip.
constexpr int kWidestAction = 60;

}  // namespace

HistoryDialog::HistoryDialog(std::vector<history::RunSummary> runs, const QLocale& locale,
                             QWidget* parent)
    : QDialog(parent),
      table(new QTableView(this)),
      undoButton(new QPushButton(tr("Annuler ce renommage"), this)),
      closeButton(new QPushButton(tr("Fermer"), this)),
      model_(new HistoryModel(std::move(runs), locale, this)) {
    setWindowTitle(tr("Tobrelk – Historique des renommages"));
    setObjectName(QStringLiteral("HistoryDialog"));

    makeReadOnlyTable(*table, tr("Renommages, du plus récent au plus ancien"));
    table->verticalHeader()->hide();
    table->setModel(model_);
    QHeaderView* columns = table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    const int character = fontMetrics().averageCharWidth();
    columns->resizeSection(HistoryModel::Directory, character * 36);
    table->setItemDelegateForColumn(HistoryModel::Action, new EndElidedDelegate(table));
    fitColumns();
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { offerUndo(); });
    choose(0);

    undoButton->setObjectName(QStringLiteral("undoButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter closes unless the user moved to "Annuler ce renommage": no reflexive key renames.
    closeButton->setDefault(true);
    connect(undoButton, &QPushButton::clicked, this, [this] {
        const int row = chosenRow();
        if (row >= 0) emit undoRequested(model_->runAt(row).journal);
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(undoButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(buttons);
    setTabOrder(table, undoButton);
    setTabOrder(undoButton, closeButton);
    table->setFocus();
    resize(character * 140, fontMetrics().height() * 24);
}

void HistoryDialog::setRuns(std::vector<history::RunSummary> runs) {
    const int row = chosenRow();
    const std::string chosen = row >= 0 ? model_->runAt(row).journal : std::string();
    model_->setRuns(std::move(runs));
    fitColumns();
    choose(std::max(model_->rowOf(chosen), 0));
}

void HistoryDialog::fitColumns() {
    // A date and a count read wrong when cut: their columns take what they hold, headers too.
    table->resizeColumnToContents(HistoryModel::Time);
    table->resizeColumnToContents(HistoryModel::Renamed);
    // What a run did is shown whole, up to a width.
    table->resizeColumnToContents(HistoryModel::Action);
    const int widest = fontMetrics().averageCharWidth() * kWidestAction;
    if (table->columnWidth(HistoryModel::Action) > widest) {
        table->setColumnWidth(HistoryModel::Action, widest);
    }
}

void HistoryDialog::choose(int row) {
    if (row < model_->rowCount()) {
        table->selectionModel()->setCurrentIndex(
            model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    offerUndo();
}

int HistoryDialog::chosenRow() const {
    const QModelIndex current = table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void HistoryDialog::offerUndo() {
    const int row = chosenRow();
    undoButton->setEnabled(row >= 0 && model_->runAt(row).state != history::RunState::TakenBack);
}

}  // namespace tobrelk::window
