#include <exception>
#include <utility>

#include <QLineEdit>

#include "ErrorReport.h"
#include "RenameProgress.h"
#include "UTobrelk.h"
#include "processing/IntegerConversion.h"
#include "renaming/BatchRun.h"

namespace tobrelk::window {

void TFormTobrelk::Button3Click(QObject*) {
    consultDigitsField(ListBox1->entries().size());
    renaming::PlannedRun run = plannedNumbering();
    auto result = performRun(run);
    if (!result) return;
    stoppedNumbering_ = renaming::stoppedNumbering(run, *result);
    // With nothing to number the start number stays as the user typed it.
    if (!run.renames.empty()) spinNbreDepart->setValue(renaming::startNumberAfter(run, *result));
    const auto numbersRunOut = renaming::numbersRunOutMessage(run, *result);
    rereadAndReport(run.directory, std::move(run.renames), std::move(result->outcomes));
    if (numbersRunOut) reportError(*numbersRunOut);
}

void TFormTobrelk::Button2Click(QObject*) {
    renaming::PlannedRun run = plannedTextRun();
    auto result = performRun(run);
    if (result) rereadAndReport(run.directory, std::move(run.renames), std::move(result->outcomes));
}

void TFormTobrelk::consultDigitsField(std::size_t entries) {
    if (eNbreChiffres->text().isEmpty()) {
        eNbreChiffres->setText(QString::number(entries));
    } else {
        checkDigitsField();
    }
}

void TFormTobrelk::checkDigitsField() const {
    // Only checked: the width always follows the number of entries.
    if (!eNbreChiffres->text().isEmpty()) processing::strToInt(eNbreChiffres->text().toStdString());
}

std::optional<renaming::BatchResult> TFormTobrelk::performRun(const renaming::PlannedRun& run) {
    auto result = [this, &run] {
        RenameProgress progress(this);
        return journaledRuns_.perform(run, progress.steps());
    }();
    const std::size_t renamed = result.performed.undoRenames.size();
    recordForUndo(std::move(result.performed));
    if (!result.journalProblem.empty()) reportError(result.journalProblem);
    auto notReached = renaming::entriesNotReached(run.renames, result.batch);
    if (!notReached.empty() && renamed > 0) {
        enum Choice { GoBack, StopHere };
        const QString question = tr("Renommage arrêté\u00a0: %1 sur %n fichier(s) renommé(s).",
                                    nullptr, static_cast<int>(run.renames.size()))
                                     .arg(renamed) +
                                 '\n' +
                                 tr("Rendre à ce(s) fichier(s) son (leur) ancien nom\u00a0?",
                                    nullptr, static_cast<int>(renamed));
        const int choice = messages_.ask(kApplicationTitle, question,
                                         {tr("Revenir en arrière"), tr("Arrêter ici")});
        if (choice == GoBack) {
            undoLastRun();
            return std::nullopt;
        }
    }
    // What a cancelled run did not reach stays in the list for another run.
    ListBox1->items().assign(std::move(notReached));
    return std::move(result.batch);
}

}  // namespace tobrelk::window
