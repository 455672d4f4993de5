#include "ErrorReport.h"
#include "RenameProgress.h"
#include "RuleTexts.h"
#include "RulesDialog.h"
#include "UTobrelk.h"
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
    const std::vector<std::string> entries = ListBox1->entries();
    RulesDialog dialog(
        entries,
        [this, directory = DirectoryListBox1->directory()](const platform::EntryVisitor& visit) {
            fileSystem_.visitEntries(directory, visit);
        },
        [this, entries](QWidget* over, platform::FactsWanted wanted) {
            std::optional<rules::FileFields> fields;
            RenameProgress progress(over, progressClock_, ProgressOf::Reading);
            progress.runAside([&](const renaming::StepCallback& steps) {
                fields = rules::readFileFields(fileSystem_, entries, wanted, steps);
            });
            return fields;
        },
        last.chain, presets, messages_, this);
    // The run of a chain comes with its own kind of run in the runs' journal and history;
    // until then "Renommer" says plainly that nothing was renamed.
    if (dialog.exec() == QDialog::Accepted) {
        messages_.showMessage(
            kApplicationTitle,
            tr("Cette version ne renomme pas encore selon des règles\u00a0: aucun fichier n'a "
               "été renommé. L'aperçu montre ce que feront les règles, qui sont gardées pour "
               "la prochaine fois."));
    }
    if (dialog.chain() == last.chain) return;
    const rules::PresetProblem kept = presets.keepLast(dialog.chain());
    if (kept.error != rules::PresetError::None) {
        messages_.showError(kApplicationTitle,
                            tr("Les règles ne sont pas gardées pour la prochaine fois\u00a0: %1.")
                                .arg(RuleTexts::callProblem(kept)));
    }
}

}  // namespace tobrelk::window
