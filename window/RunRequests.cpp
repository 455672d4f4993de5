/*
 * Turns what the window shows into a planned run, without renaming anything. Each function reads
 * the directory, the entries and the start number at the moment of the call, so a plan made
 * earlier does not follow later changes to the window.
 */
#include <QLineEdit>
#include <QRadioButton>

#include "UTobrelk.h"
#include "renaming/rules/ChainPreview.h"

namespace tobrelk::window {

renaming::PlannedRun TFormTobrelk::plannedNumbering() const {
    return renaming::planNumbering(DirectoryListBox1->directory(), ListBox1->entries(),
                                   spinNbreDepart->value(), stoppedNumbering_);
}

renaming::PlannedRun TFormTobrelk::plannedTextRun() const {
    // Erasing is what remains when neither of the first two buttons is checked; no third button is
    // read.
    const auto placement = RadioButton1->isChecked()   ? renaming::TextPlacement::Before
                           : RadioButton2->isChecked() ? renaming::TextPlacement::After
                                                       : renaming::TextPlacement::Erase;
    return renaming::planTextRun(DirectoryListBox1->directory(), ListBox1->entries(), placement,
                                 Edit2->text().toUtf8().toStdString(), spinNbreDepart->value());
}

renaming::PlannedRun TFormTobrelk::plannedChainRun(
    const renaming::rules::RuleChain& chain, const renaming::rules::FieldSource* fields) const {
    return renaming::rules::planChainRun(DirectoryListBox1->directory(), chain, ListBox1->entries(),
                                         spinNbreDepart->value(), fields);
}

}  // namespace tobrelk::window
