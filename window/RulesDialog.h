#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "UserMessages.h"
#include "platform/FileName.h"
#include "renaming/RunPreview.h"
#include "renaming/rules/FileFields.h"
#include "renaming/rules/Presets.h"
#include "renaming/rules/Rules.h"

class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tobrelk::window {

class ChainPreviewModel;
class RuleChainModel;
class RuleEditor;

// A chain of rules for the processing list's entries, built, edited and kept as presets, with
// a live preview of what its run will do. It renames nothing itself: "Renommer" closes it and
// asks for the run by a signal.
class RulesDialog : public QDialog {
    Q_OBJECT
  public:
    // Reads what the entries' files hold, as readFileFields reads it, off the window's thread,
    // with a progress box over `over`; none when the user stopped it.
    using ReadFields = std::function<std::optional<renaming::rules::FileFields>(
        QWidget* over, platform::FactsWanted wanted)>;

    // `chain` is shown first; `streamDirectory` lists the entries' directory, on another thread,
    // for each preview; `readFields` reads the values of the fields from files, once for the
    // dialog's life, when a chain first needs them; the presets are kept in `presets`, and what
    // goes wrong with them or the reading is told through `messages`.
    RulesDialog(std::vector<platform::FileName> entries, renaming::StreamDirectory streamDirectory,
                ReadFields readFields, renaming::rules::RuleChain chain,
                const renaming::rules::Presets& presets, UserMessages& messages, QWidget* parent);
    ~RulesDialog() override;

    const renaming::rules::RuleChain& chain() const;
    // Whether the whole list's preview is still being worked out.
    bool previewPending() const;

    // The rules, and the buttons that add one of a kind from their menu, remove, move up and
    // down the one chosen.
    QListView* rules;
    QPushButton* addButton;
    QMenu* kindsMenu;
    QPushButton* removeButton;
    QPushButton* upButton;
    QPushButton* downButton;
    // The editor of the rule chosen, and why it cannot run, if so.
    QStackedWidget* editors;
    QLabel* ruleProblem;
    // The preview: its summary, then each entry's name, new name and fate.
    QLabel* summary;
    QTableView* table;
    QPushButton* presetsButton;
    QMenu* presetsMenu;
    QPushButton* renameButton;
    QPushButton* closeButton;

  signals:
    // "Renommer": the run of `chain` over `entries`, in their order, is asked for, with the
    // values of the fields from files its preview showed (none when it takes none).
    void renameRequested(const renaming::rules::RuleChain& chain,
                         const std::vector<platform::FileName>& entries,
                         std::shared_ptr<const renaming::rules::FieldSource> fields);

  protected:
    // Enter renames nothing and closes nothing: only a button the user moved to acts on it.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildRuleList();
    void buildPreview();
    // The chain changed: its preview is worked out anew, and the problem of the rule chosen
    // shown.
    void chainChanged();
    // The values of the fields the chain takes from files, read now where they were not yet;
    // none when it takes none.
    std::shared_ptr<const renaming::rules::FieldSource> fieldsFor(
        const renaming::rules::RuleChain& chain);
    // The problem of the rule chosen, if it has one, and what can be done with it.
    void showChosenRule();
    void previewChanged();
    // Shows the editor of the rule chosen, and offers what can be done with it.
    void chooseRule(int row);
    int chosenRow() const;
    void addRule(std::size_t kind);
    void removeRule();
    void moveRule(int places);
    void offerRuleActions();
    RuleEditor* editorOf(int row) const;

    // The presets' menu (RulesPresets.cpp): saving the chain under a name, loading one,
    // removing one; the presets are listed each time it opens.
    void buildPresetsMenu();
    void fillPresetsMenu();
    void savePreset();
    void loadPreset(const std::string& name);
    void removePreset(const std::string& name);

    RuleChainModel* chainModel_;
    ChainPreviewModel* previewModel_;
    ReadFields readFields_;
    // What was read of the entries' files, kept for the dialog's life: a chain needs more read
    // only for fields of another kind.
    std::shared_ptr<const renaming::rules::FileFields> fields_;
    std::vector<RuleEditor*> kindEditors_;
    QMenu* loadMenu_ = nullptr;
    QMenu* removeMenu_ = nullptr;
    const renaming::rules::Presets& presets_;
    UserMessages& messages_;
};

}  // namespace tobrelk::window
