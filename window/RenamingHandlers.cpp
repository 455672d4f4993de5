#include <exception>

#include <QLineEdit>
#include <QRadioButton>

#include "ErrorReport.h"
#include "RenameProgress.h"
#include "UTobrelk.h"
#include "processing/IntegerConversion.h"
#include "renaming/BatchRun.h"
#include "renaming/FailureReport.h"
#include "renaming/Numbering.h"
#include "renaming/TextNaming.h"

namespace tobrelk::window {

void TFormTobrelk::Button3Click(QObject*) {
    const std::vector<std::string> names = ListBox1->entries();
    if (eNbreChiffres->text().isEmpty()) {
        eNbreChiffres->setText(QString::number(names.size()));
    } else {
        // Only checked: the width always follows the number of entries.
        processing::strToInt(eNbreChiffres->text().toStdString());
    }
    const std::int32_t start = spinNbreDepart->value();
    const auto renames = renaming::numericRenames(names, start);
    const auto result = renameEntries(renames);
    // A stopped run leaves the start number at the first entry it did not reach.
    const auto numbered = renaming::entriesSettledInOrder(result);
    spinNbreDepart->setValue(std::int64_t{start} + static_cast<std::int64_t>(numbered));
    rereadAndReport(renaming::failureReport(renames, result.outcomes));
    if (numbered == renames.size() && renames.size() < names.size()) {
        throw renaming::NumberRangeExceeded(names[renames.size()]);
    }
}

void TFormTobrelk::Button2Click(QObject*) {
    const QByteArray text = Edit2->text().toUtf8();
    const auto placement = RadioButton1->isChecked()   ? renaming::TextPlacement::Before
                           : RadioButton2->isChecked() ? renaming::TextPlacement::After
                                                       : renaming::TextPlacement::Erase;
    const auto renames = renaming::textRenames(ListBox1->entries(), placement, text.toStdString());
    const auto result = renameEntries(renames);
    rereadAndReport(renaming::failureReport(renames, result.outcomes));
}

renaming::BatchResult TFormTobrelk::renameEntries(const std::vector<renaming::Rename>& renames) {
    RenameProgress progress(this);
    auto result = renaming::renameBatch(
        fileSystem_, renames,
        [&progress](std::size_t done, std::size_t total) { return progress.step(done, total); });
    rememberForUndo({DirectoryListBox1->directory(), renaming::undoRenames(result.performed)});
    // What a cancelled run did not reach stays in the list for another run.
    ListBox1->items().assign(renaming::entriesNotReached(renames, result));
    return result;
}

void TFormTobrelk::rereadAndReport(const std::string& report) {
    // The report comes first should the directory no longer be readable.
    std::exception_ptr readFailure;
    try {
        readFileList();
    } catch (...) {
        readFailure = std::current_exception();
    }
    if (!report.empty()) messages_.showError(kApplicationTitle, displayText(report));
    if (readFailure) std::rethrow_exception(readFailure);
}

}  // namespace tobrelk::window
