#include <exception>
#include <utility>

#include <QLineEdit>

#include "UTobrelk.h"
#include "platform/HeapRetention.h"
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
    reportRun(
        {std::move(run.header.directory), std::move(run.renames), std::move(result->outcomes)});
    if (numbersRunOut) reportError(*numbersRunOut);
}

void TFormTobrelk::Button2Click(QObject*) {
    performAndReport(plannedTextRun());
}

void TFormTobrelk::performAndReport(renaming::PlannedRun run) {
    auto result = performRun(run);
    if (result) {
        reportRun(
            {std::move(run.header.directory), std::move(run.renames), std::move(result->outcomes)});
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
    // The plan holds every entry it renames: the list's own copy goes for the run (a million
    // names take 32 MB), and comes back as it was when the run renames nothing or is taken back.
    const std::vector<platform::FileName>& entries = ListBox1->entries();
    std::vector<platform::FileName> unplanned(
        entries.begin() + static_cast<std::ptrdiff_t>(run.renames.size()), entries.end());
    ListBox1->items().clear();
    // A huge run's file list is read again after it, once the run's names are gone: its own
    // names go for the run too (34 MB at a million files).
    const bool huge = platform::isHugeBatch(run.renames.size());
    if (huge) FileListBox1->setNames({});
    const auto restore = [this, &run, &unplanned] {
        std::vector<platform::FileName> entries;
        entries.reserve(run.renames.size() + unplanned.size());
        for (const renaming::RenameList::View rename : run.renames)
            entries.emplace_back(rename.from);
        entries.insert(entries.end(), unplanned.begin(), unplanned.end());
        ListBox1->items().assign(std::move(entries));
    };
    std::optional<RunSession::Performed> performed;
    try {
        performed = runSession_.perform(run);
    } catch (...) {
        restore();
        // Unless the directory cannot be read either, which its own box then says.
        if (huge) guarded([this] { readFileList(); });
        throw;
    }
    if (!performed) {
        restore();
        return std::nullopt;
    }
    // What a cancelled run did not reach stays in the list for another run, and the count
    // says how much that is.
    const bool stopped = !performed->notReached.empty();
    ListBox1->items().assign(std::move(performed->notReached));
    if (stopped) eNbreFichiers->setText(QString::number(ListBox1->count()));
    return std::move(performed->batch);
}

}  // namespace tobrelk::window
