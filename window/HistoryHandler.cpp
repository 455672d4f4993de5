#include "HistoryDialog.h"
#include "UTobrelk.h"

namespace tobrelk::window {

void TFormTobrelk::mnuHistoriqueClick(QObject*) {
    HistoryDialog dialog(runSession_.history(), localeOf(language_), this);
    // The history stays open after an undo, showing what became of the run.
    connect(&dialog, &HistoryDialog::undoRequested, this,
            [this, &dialog](const std::string& journal) {
                guarded([this, &dialog, &journal] {
                    runSession_.undoRun(journal, DirectoryListBox1->directory());
                    dialog.setRuns(runSession_.history());
                });
            });
    dialog.exec();
}

}  // namespace tobrelk::window
