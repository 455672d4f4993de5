#include <exception>
#include <utility>

#include <QLineEdit>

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
    reportRun({std::move(run.directory), std::move(run.renames), std::move(result->outcomes)});
    if (numbersRunOut) reportError(*numbersRunOut);
}

void TFormTobrelk::Button2Click(QObject*) {
    renaming::PlannedRun run = plannedTextRun();
    auto result = performRun(run);
    if (result) {
        reportRun({std::move(run.directory), std::move(run.renames), std::move(result->outcomes)});
    }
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
    auto performed = runSession_.perform(run);
    if (!performed) return std::nullopt;
    // What a cancelled run did not reach stays in the list for another run, and the count
    // says how much that is.
    const bool stopped = !performed->notReached.empty();
    ListBox1->items().assign(std::move(performed->notReached));
    if (stopped) eNbreFichiers->setText(QString::number(ListBox1->count()));
    return std::move(performed->batch);
}

}  // namespace tobrelk::window
