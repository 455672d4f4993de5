#include <exception>
#include <utility>

#include <QLineEdit>

#include "RenameProgress.h"
#include "UTobrelk.h"
#include "processing/IntegerConversion.h"
#include "renaming/BatchRun.h"

namespace tobrelk::window {

void TFormTobrelk::Button3Click(QObject*) {
    consultDigitsField(ListBox1->entries().size());
    const renaming::PlannedRun run = plannedNumbering();
    const auto result = performRun(run);
    // With nothing to number the start number stays as the user typed it.
    if (!run.renames.empty()) spinNbreDepart->setValue(renaming::startNumberAfter(run, result));
    rereadAndReport(run.directory, run.renames, result.outcomes);
    if (const auto message = renaming::numbersRunOutMessage(run, result)) {
        reportError(*message);
    }
}

void TFormTobrelk::Button2Click(QObject*) {
    const renaming::PlannedRun run = plannedTextRun();
    const auto result = performRun(run);
    rereadAndReport(run.directory, run.renames, result.outcomes);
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

renaming::BatchResult TFormTobrelk::performRun(const renaming::PlannedRun& run) {
    RenameProgress progress(this);
    auto result = journaledRuns_.perform(run, progress.steps());
    recordForUndo(std::move(result.performed));
    // What a cancelled run did not reach stays in the list for another run.
    ListBox1->items().assign(renaming::entriesNotReached(run.renames, result.batch));
    if (!result.journalProblem.empty()) reportError(result.journalProblem);
    return std::move(result.batch);
}

}  // namespace tobrelk::window
