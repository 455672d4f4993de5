/*
 * Takes a chain of rules from the one kept last, through a modal dialog, to the renaming it asks
 * for. The dialog's request is only noted in locals that outlive it; once the dialog is destroyed,
 * a changed chain is stored, and then the run starts. The run is planned from the window's lists,
 * its header is checked against what the journal can hold, and only a run that passes is carried
 * out.
 */
#include <optional>

#include "ErrorReport.h"
#include "RenameProgress.h"
#include "RuleTexts.h"
#include "RulesDialog.h"
#include "UTobrelk.h"
#include "history/Journal.h"
#include "renaming/rules/FileFields.h"
#include "renaming/rules/Presets.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

void TFormTobrelk::mnuReglesClick(QObject*) {
    const rules::Presets presets;
    // The chain used last is shown first; none, after a box that says why, when its file is
    // damaged.
    const rules::PresetLoading last = presets.loadLast();
    const rules::PresetError error = last.problem.error;
    if (error != rules::PresetError::None && error != rules::PresetError::Missing) {
        messages_.showError(
            kApplicationTitle,
            tr("Les dernières règles utilisées ne sont pas reprises\u00a0: le "
               "fichier «\u00a0%1\u00a0» %2.")
                .arg(displayName(lastChainFile()), RuleTexts::fileProblem(last.problem)));
    }
    // The dialog is gone before the run starts; the chain is kept for the next time first, so
    // that it stays whatever becomes of the run.
    rules::RuleChain chain;
    std::optional<rules::RuleChain> toRun;
    std::shared_ptr<const rules::FieldSource> fields;
    {
        const std::vector<std::string> entries = ListBox1->entries();
        RulesDialog dialog(
            entries,
            [this,
             directory = DirectoryListBox1->directory()](const platform::EntryVisitor& visit) {
                // The directory was copied into the closure when the dialog was built: this runs
                // on another thread, where a widget must not be read.
                fileSystem_.visitEntries(directory, visit);
            },
            [this, entries](QWidget* over, platform::FactsWanted wanted) {
                // Filled through the reference capture while `runAside` works; still empty on
                // return, it tells the dialog that the user stopped the reading.
                std::optional<rules::FileFields> read;
                RenameProgress progress(over, progressClock_, ProgressOf::Reading);
                progress.runAside([&](const renaming::StepCallback& steps) {
                    read = rules::readFileFields(fileSystem_, entries, wanted, steps);
                });
                return read;
            },
            last.chain, presets, messages_, this);
        connect(&dialog, &RulesDialog::renameRequested, this,
                [&toRun, &fields](const rules::RuleChain& asked, const std::vector<std::string>&,
                                  std::shared_ptr<const rules::FieldSource> values) {
                    // Copied out, as the dialog and the chain it refers to are gone by the time
                    // the run starts.
                    toRun = asked;
                    fields = std::move(values);
                });
        dialog.exec();
        chain = dialog.chain();
    }
    // Compared whether or not a run was asked for, so a chain edited and then closed without
    // renaming is kept too, and an unchanged one writes nothing.
    if (chain != last.chain) {
        const rules::PresetProblem kept = presets.keepLast(chain);
        if (kept.error != rules::PresetError::None) {
            messages_.showError(
                kApplicationTitle,
                tr("Les règles ne sont pas gardées pour la prochaine fois\u00a0: %1.")
                    .arg(RuleTexts::callProblem(kept)));
        }
    }
    // `fields` keeps the values alive during the call, which gets a bare pointer; it is null when
    // the chain takes nothing from files.
    if (toRun) runChain(*toRun, fields.get());
}

void TFormTobrelk::runChain(const rules::RuleChain& chain, const rules::FieldSource* fields) {
    renaming::PlannedRun run = plannedChainRun(chain, fields);
    // Its journal, which undo and recovery read back, must hold the whole chain.
    if (!history::journalHolds(run.header)) {
        messages_.showError(kApplicationTitle,
                            tr("Ces règles sont trop longues pour le journal des renommages\u00a0: "
                               "aucun fichier n'a été renommé. Retirez des règles ou raccourcissez "
                               "leurs textes."));
        return;
    }
    performAndReport(std::move(run));
}

}  // namespace tobrelk::window
