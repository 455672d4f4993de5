#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QLocale>

#include "history/RunHistory.h"

class QPushButton;
class QTableView;

namespace tobrelk::window {

class HistoryModel;

// The runs kept, newest first, and the undo of the one chosen. It renames nothing itself:
// "Annuler ce renommage" asks for the undo, and whoever carried it out shows the history anew.
class HistoryDialog : public QDialog {
    Q_OBJECT
  public:
    // Dates and counts are written the way `locale` writes them.
    HistoryDialog(std::vector<history::RunSummary> runs, const QLocale& locale, QWidget* parent);

    // The history after a change, the same run chosen while it is kept.
    void setRuns(std::vector<history::RunSummary> runs);

    QTableView* table;
    QPushButton* undoButton;
    QPushButton* closeButton;

  signals:
    // The user asked for the run of `journal` to be taken back.
    void undoRequested(const std::string& journal);

  private:
    void choose(int row);
    void fitColumns();
    // "Annuler ce renommage" is offered for a run with files still to take back.
    void offerUndo();
    // The row of the run chosen; -1 when there is none.
    int chosenRow() const;

    HistoryModel* model_;
};

}  // namespace tobrelk::window
