// The presets of the rules' dialog: the chain saved under a name, loaded, removed.

#include <algorithm>

#include <QInputDialog>
#include <QListView>
#include <QMenu>

#include "ErrorReport.h"
#include "RuleChainModel.h"
#include "RuleTexts.h"
#include "RulesDialog.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

// Must run before the presets' menu first opens: both submenus are null until then, and
// `fillPresetsMenu`, connected here to the opening, uses them unchecked.
void RulesDialog::buildPresetsMenu() {
    connect(presetsMenu->addAction(tr("Enregistrer sous…")), &QAction::triggered, this,
            &RulesDialog::savePreset);
    loadMenu_ = presetsMenu->addMenu(tr("Charger"));
    removeMenu_ = presetsMenu->addMenu(tr("Supprimer"));
    connect(presetsMenu, &QMenu::aboutToShow, this, &RulesDialog::fillPresetsMenu);
}

void RulesDialog::fillPresetsMenu() {
    // Clearing deletes the actions the submenus own, and their connections with them, so presets
    // listed at an earlier opening leave nothing behind.
    loadMenu_->clear();
    removeMenu_->clear();
    const auto names = presets_.names();
    if (!names) {
        // Said in the menu itself: a box would open over the menu being opened.
        const QString unreadable =
            tr("Préréglages illisibles\u00a0: %1")
                .arg(RuleTexts::callProblem({rules::PresetError::SystemError, names.error()}));
        loadMenu_->addAction(unreadable)->setEnabled(false);
        removeMenu_->addAction(unreadable)->setEnabled(false);
        return;
    }
    for (const std::string& name : names.value()) {
        // Each closure holds its own copy of the name, since `names` is gone when the action is
        // chosen. The action shows `displayName(name)`, but the untouched name is what is loaded
        // or removed.
        connect(loadMenu_->addAction(displayName(name)), &QAction::triggered, this,
                [this, name] { loadPreset(name); });
        connect(removeMenu_->addAction(displayName(name)), &QAction::triggered, this,
                [this, name] { removePreset(name); });
    }
    // With no preset, both submenus are greyed instead of opening empty; with one or more they are
    // enabled again, which undoes an earlier greying.
    loadMenu_->setEnabled(!names.value().empty());
    removeMenu_->setEnabled(!names.value().empty());
}

// Writes only after the name is given, accepted by `isPresetName` and, if a listed preset already
// has it, confirmed. Leaving at one of these steps changes no preset.
void RulesDialog::savePreset() {
    bool given = false;
    const QString typed =
        QInputDialog::getText(this, tr("Tobrelk – Enregistrer un préréglage"),
                              tr("Nom du préréglage\u00a0:"), QLineEdit::Normal, QString(), &given);
    // Tells a cancelled box from an empty name: the first ends in silence, the second goes on to
    // the check below and gets its message.
    if (!given) return;
    const std::string name = typed.toStdString();
    if (!rules::isPresetName(name)) {
        messages_.showError(
            kApplicationTitle,
            tr("«\u00a0%1\u00a0» ne peut pas nommer un préréglage\u00a0: un nom "
               "ne peut être vide, commencer par un point, contenir «\u00a0/\u00a0» "
               "ou un caractère de contrôle, ni être trop long.")
                .arg(displayName(name)));
        return;
    }
    const auto names = presets_.names();
    // The names are compared exactly, byte for byte, in the UTF-8 that `toStdString` gives.
    if (names &&
        std::find(names.value().begin(), names.value().end(), name) != names.value().end()) {
        const int choice =
            messages_.ask(kApplicationTitle,
                          tr("Le préréglage «\u00a0%1\u00a0» existe déjà. Le remplacer\u00a0?")
                              .arg(displayName(name)),
                          {tr("Remplacer"), tr("Ne rien faire")}, DefaultChoice::Last);
        // 0 is the place of "Remplacer" in the list of buttons; the default is the last one, so a
        // hasty Enter replaces nothing.
        if (choice != 0) return;
    }
    const rules::PresetProblem problem = presets_.save(name, chain());
    if (problem.error != rules::PresetError::None) {
        messages_.showError(kApplicationTitle,
                            tr("Le préréglage «\u00a0%1\u00a0» n'est pas enregistré\u00a0: %2.")
                                .arg(displayName(name), RuleTexts::callProblem(problem)));
    }
}

void RulesDialog::loadPreset(const std::string& name) {
    const rules::PresetLoading loading = presets_.load(name);
    if (loading.problem.error != rules::PresetError::None) {
        // Nothing of a damaged file is taken: the chain stays as it was.
        messages_.showError(
            kApplicationTitle,
            tr("Le préréglage «\u00a0%1\u00a0» n'est pas chargé\u00a0: le fichier «\u00a0%2\u00a0» "
               "%3.")
                .arg(displayName(name), displayName(presetFile(name)),
                     RuleTexts::fileProblem(loading.problem)));
        return;
    }
    chainModel_->setChain(loading.chain);
    // A chain of three rules opens on row 0, its first; an empty one has no row to choose, hence
    // -1. This follows `setChain`, so that the row is one of the new chain.
    chooseRule(chainModel_->rowCount() > 0 ? 0 : -1);
    rules->setFocus();
}

// Only the stored preset goes: the chain being edited stays, even if it was loaded from it. The
// submenus need no update here, as they are filled again at the next opening.
void RulesDialog::removePreset(const std::string& name) {
    const int choice =
        messages_.ask(kApplicationTitle,
                      tr("Supprimer le préréglage «\u00a0%1\u00a0»\u00a0?").arg(displayName(name)),
                      {tr("Supprimer"), tr("Ne rien faire")}, DefaultChoice::Last);
    if (choice != 0) return;
    const rules::PresetProblem problem = presets_.remove(name);
    if (problem.error != rules::PresetError::None) {
        messages_.showError(kApplicationTitle,
                            tr("Le préréglage «\u00a0%1\u00a0» n'est pas supprimé\u00a0: %2.")
                                .arg(displayName(name), RuleTexts::callProblem(problem)));
    }
}

}  // namespace tobrelk::window
