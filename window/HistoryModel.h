#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QLocale>

#include "history/RunHistory.h"

namespace tobrelk::window {

// The rows of the history: per run, when it ended, where, what it did, how many files it
// renamed and what became of them since, in the order the store gives them, newest first.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Time, Directory, Action, Renamed, State, ColumnCount };

    // Dates and counts are written the way `locale` writes them.
    HistoryModel(std::vector<history::RunSummary> runs, QLocale locale, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const history::RunSummary& runAt(int row) const;
    // The row of the run of `journal`; -1 when it is no longer kept.
    int rowOf(const std::string& journal) const;
    void setRuns(std::vector<history::RunSummary> runs);

  private:
    QString text(const history::RunSummary& run, int column) const;

    std::vector<history::RunSummary> runs_;
    QLocale locale_;
};

// What a run did, as the history names it: "numérotation à partir de 1", "« x » avant le nom",
// "règles : Casse : Chaque Mot, Insérer « x » à la fin".
QString actionText(const renaming::RunHeader& run);
QString stateText(history::RunState state);

}  // namespace tobrelk::window
