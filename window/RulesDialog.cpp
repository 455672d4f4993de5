/*
 * Runs the dialog in which a chain of rules is built, edited and previewed. Changes go round one
 * way: a button, a shortcut or an editor changes the chain model, whose signals call chainChanged,
 * which hands the chain and the file fields it needs to the preview model and then refreshes the
 * buttons. The editors are filled only by chooseRule, when a rule is chosen, and not after each
 * edit. Fields read from the files are kept in fields_ and reused as long as they cover what the
 * chain wants. The dialog renames nothing itself: it emits the request and closes.
 */
#include "RulesDialog.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ChainPreviewModel.h"
#include "ErrorReport.h"
#include "PreviewRows.h"
#include "RuleChainModel.h"
#include "RuleEditor.h"
#include "RuleTexts.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

namespace {

// A new rule of each kind, as the menu adds it: one that changes nothing until it is edited,
// where its kind allows.
rules::RuleKind newRule(std::size_t kind) {
    // The numbers are the indices of RuleKind's alternatives, which are also the positions in the
    // menu. Template, at 6, is the default, so that every path returns a rule.
    switch (kind) {
        case 0:
            return rules::Replace{};
        case 1:
            return rules::ChangeCase{};
        case 2:
            return rules::Insert{};
        case 3:
            return rules::Remove{};
        case 4:
            return rules::Number{};
        case 5:
            return rules::ChangeExtension{};
        default:
            return rules::Template{};
    }
}

}  // namespace

RulesDialog::RulesDialog(std::vector<platform::FileName> entries,
                         renaming::StreamDirectory streamDirectory, ReadFields readFields,
                         rules::RuleChain chain, const rules::Presets& presets,
                         UserMessages& messages, QWidget* parent)
    : QDialog(parent),
      chainModel_(new RuleChainModel(std::move(chain), this)),
      previewModel_(new ChainPreviewModel(std::move(entries), std::move(streamDirectory), this)),
      readFields_(std::move(readFields)),
      presets_(presets),
      messages_(messages) {
    setWindowTitle(tr("Tobrelk – Renommer selon des règles"));
    setObjectName(QStringLiteral("RulesDialog"));
    // The controls are made in the order Tab goes through them.
    buildRuleList();
    buildPreview();

    // Enter on a button is its click, and nowhere else does anything: no button is the
    // dialog's default, which a reflexive Enter in a field would press.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    // The request is emitted before accept, while the dialog is still open. The explicit this-> is
    // needed: the constructor's parameter `chain` hides the method of that name, and its content
    // has already been moved into the model.
    connect(renameButton, &QPushButton::clicked, this, [this] {
        emit renameRequested(this->chain(), previewModel_->entries(), fieldsFor(this->chain()));
        accept();
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // These two signals have the same signature and fit in one list; the others differ and are
    // connected one by one.
    for (const auto change :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(chainModel_, change, this, &RulesDialog::chainChanged);
    }
    connect(chainModel_, &QAbstractItemModel::modelReset, this, &RulesDialog::chainChanged);
    connect(chainModel_, &QAbstractItemModel::rowsMoved, this, &RulesDialog::chainChanged);
    connect(chainModel_, &QAbstractItemModel::dataChanged, this, &RulesDialog::chainChanged);
    connect(previewModel_, &ChainPreviewModel::previewChanged, this, &RulesDialog::previewChanged);
    // Starts on the first rule, or with -1 on the page that says how to add one.
    chooseRule(chainModel_->rowCount() > 0 ? 0 : -1);
    // The model's signals tell later changes only, so the chain given at the start has to be
    // passed to the preview by hand.
    chainChanged();
    rules->setFocus();

    // Measured in characters and lines, so that the window follows the size of the font.
    const int character = fontMetrics().averageCharWidth();
    resize(character * 130, fontMetrics().height() * 46);
}

RulesDialog::~RulesDialog() = default;

// Runs before buildPreview: it creates the dialog's layout, to which buildPreview adds.
void RulesDialog::buildRuleList() {
    auto* heading = new QLabel(tr("Règles, appliquées dans l'ordre\u00a0:"), this);
    rules = new QListView(this);
    rules->setObjectName(QStringLiteral("rules"));
    heading->setBuddy(rules);
    rules->setAccessibleName(tr("Règles, appliquées dans l'ordre"));
    rules->setModel(chainModel_);
    rules->setSelectionMode(QAbstractItemView::SingleSelection);
    rules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Comes after setModel, because setModel gives the view a new selection model and a connection
    // to an earlier one would be lost. An invalid index has row -1, which chooseRule takes as no
    // rule.
    connect(rules->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { chooseRule(current.row()); });
    // Enter on a rule goes to its editor.
    connect(rules, &QListView::activated, this, [this] {
        // Without a chosen rule there is no editor, and nothing happens.
        if (RuleEditor* editor = editorOf(chosenRow())) editor->firstField()->setFocus();
    });
    const auto onKey = [this](QKeySequence key, auto action) {
        // The shortcut works only while the list itself has the focus. With a wider context,
        // Delete pressed in an editor's text field could remove the rule instead of a character.
        auto* shortcut = new QShortcut(key, rules, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    onKey(QKeySequence(Qt::ALT | Qt::Key_Up), [this] { moveRule(-1); });
    onKey(QKeySequence(Qt::ALT | Qt::Key_Down), [this] { moveRule(1); });
    onKey(QKeySequence::Delete, [this] { removeRule(); });

    addButton = new QPushButton(tr("Ajouter une règle"), this);
    kindsMenu = new QMenu(addButton);
    const QStringList kinds = RuleTexts::kinds();
    for (int kind = 0; kind < kinds.size(); ++kind) {
        // The number is captured by value, so each action keeps its own.
        connect(kindsMenu->addAction(kinds[kind]), &QAction::triggered, this,
                [this, kind] { addRule(static_cast<std::size_t>(kind)); });
    }
    addButton->setMenu(kindsMenu);
    removeButton = new QPushButton(tr("Retirer la règle"), this);
    removeButton->setToolTip(tr("Retire la règle choisie (Suppr)"));
    upButton = new QPushButton(tr("Monter"), this);
    upButton->setToolTip(tr("Monte la règle choisie (Alt+Haut)"));
    downButton = new QPushButton(tr("Descendre"), this);
    downButton->setToolTip(tr("Descend la règle choisie (Alt+Bas)"));
    connect(removeButton, &QPushButton::clicked, this, &RulesDialog::removeRule);
    connect(upButton, &QPushButton::clicked, this, [this] { moveRule(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveRule(1); });

    editors = new QStackedWidget(this);
    auto* noRule = new QLabel(tr("Ajoutez une règle avec «\u00a0"
                                 "Ajouter une règle\u00a0», ou chargez un préréglage."),
                              editors);
    noRule->setWordWrap(true);
    noRule->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Has to be the first page: chooseRule shows index 0 when no rule is chosen.
    editors->addWidget(noRule);
    kindEditors_ = makeRuleEditors(editors);
    for (RuleEditor* editor : kindEditors_) {
        editors->addWidget(editor);
        // The editor holds the chosen rule, so its whole content replaces that row's kind. The
        // chainChanged that follows does not load the editor again, which would move the cursor
        // while the user types.
        connect(editor, &RuleEditor::edited, this, [this, editor] {
            const int row = chosenRow();
            if (row >= 0) chainModel_->setRuleKind(row, editor->rule());
        });
    }
    ruleProblem = new QLabel(this);
    ruleProblem->setObjectName(QStringLiteral("ruleProblem"));
    ruleProblem->setWordWrap(true);
    QPalette red = ruleProblem->palette();
    // WindowText is the role a label draws its text with.
    red.setColor(QPalette::WindowText, kFailureColour);
    ruleProblem->setPalette(red);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {addButton, removeButton, upButton, downButton}) {
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(heading);
    list->addWidget(rules);
    list->addLayout(buttons);
    auto* editor = new QVBoxLayout;
    editor->addWidget(editors);
    editor->addStretch();
    auto* top = new QHBoxLayout;
    // Equal shares: the list and the editor each get half of the width.
    top->addLayout(list, 1);
    top->addLayout(editor, 1);
    // The rules take what they need; the preview, the rest.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ruleProblem);
}

// Needs the layout made by buildRuleList, and adds the summary, the table and the last row of
// buttons below it.
void RulesDialog::buildPreview() {
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setWordWrap(true);
    table = new QTableView(this);
    makePreviewTable(*table, previewModel_, 40);

    presetsButton = new QPushButton(tr("Préréglages"), this);
    presetsMenu = new QMenu(presetsButton);
    presetsButton->setMenu(presetsMenu);
    buildPresetsMenu();
    renameButton = new QPushButton(tr("Renommer"), this);
    renameButton->setObjectName(QStringLiteral("renameButton"));
    closeButton = new QPushButton(tr("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(presetsButton);
    buttons->addStretch();
    buttons->addWidget(renameButton);
    buttons->addWidget(closeButton);
    // The cast is right because buildRuleList gave the dialog a QVBoxLayout; it must change if
    // that layout's type does.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(summary);
    // The only item with a stretch in the dialog's own layout, so extra height goes to the table.
    layout->addWidget(table, 1);
    layout->addLayout(buttons);
}

const rules::RuleChain& RulesDialog::chain() const {
    return chainModel_->chain();
}

bool RulesDialog::previewPending() const {
    return previewModel_->pending();
}

// Both Enter keys are used up here, whether or not a button has the focus, so QDialog does not see
// them. Other keys go on to it, and Escape still closes the dialog.
void RulesDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Gives null when the chain uses no facts from the files, the kept fields when they suffice, and
// otherwise reads. The result is shared and constant: whoever still holds an older one keeps it
// intact when fields_ is replaced.
std::shared_ptr<const rules::FieldSource> RulesDialog::fieldsFor(const rules::RuleChain& chain) {
    const auto wanted = rules::factsWanted(chain);
    // fields_ stays as it is, so taking out a rule and putting it back does not read the files
    // again.
    if (!wanted) return nullptr;
    if (fields_ && fields_->covers(*wanted)) return fields_;
    // What was read before is read again with what is wanted now: each file is opened once.
    const platform::FactsWanted all{wanted->audio || (fields_ && fields_->covers({.audio = true})),
                                    wanted->photo || (fields_ && fields_->covers({.photo = true}))};
    std::optional<rules::FileFields> read;
    try {
        // An exception ends here, as a message, because Qt does not support one leaving a slot. An
        // empty result, without an exception, is a reading that was stopped.
        read = readFields_(this, all);
    } catch (const std::exception& error) {
        messages_.showError(kApplicationTitle, displayText(error.what()));
    }
    // Stopped or failed, the files keep none of these values, until the dialog opens again.
    fields_ = std::make_shared<const rules::FileFields>(read ? std::move(*read)
                                                             : rules::FileFields({}, all));
    // After a failure too, this is an object and not null, marked with everything that was asked
    // for, so that the next keystroke does not start the same reading again.
    return fields_;
}

// The order matters: the preview has to receive the chain before its problems are asked for. A
// single rule with a problem is enough to turn off renaming.
void RulesDialog::chainChanged() {
    previewModel_->setChain(chain(), fieldsFor(chain()));
    renameButton->setEnabled(previewModel_->ruleProblems().empty());
    showChosenRule();
}

// Called both when the chain changes and when another rule is chosen, since either can change the
// message and the buttons. No problem leaves the label empty.
void RulesDialog::showChosenRule() {
    const int row = chosenRow();
    const rules::RuleProblem* problem = row >= 0 ? chainModel_->problemAt(row) : nullptr;
    ruleProblem->setText(problem != nullptr
                             ? tr("Cette règle ne peut pas s'appliquer\u00a0: %1.")
                                   .arg(RuleTexts::problem(chainModel_->ruleAt(row).kind, *problem))
                             : QString());
    offerRuleActions();
}

void RulesDialog::previewChanged() {
    summary->setText(previewModel_->summary());
}

// Gives -1 when no rule is chosen, a value that the other methods test for.
int RulesDialog::chosenRow() const {
    const QModelIndex current = rules->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The variant's index picks the editor, and at() throws if the list has none for it. Rules of the
// same kind share one editor, which is why it is filled again at each choice.
RuleEditor* RulesDialog::editorOf(int row) const {
    if (row < 0) return nullptr;
    return kindEditors_.at(chainModel_->ruleAt(row).kind.index());
}

// Works in two passes. From row 0, chooseRule(2) only moves the list's current row; the list's
// signal then calls chooseRule(2) again, and this time the rows agree and the editor is filled.
// When the row is already current no signal would come, so the editor is filled directly.
void RulesDialog::chooseRule(int row) {
    if (row != chosenRow()) {
        rules->setCurrentIndex(row >= 0 ? chainModel_->index(row) : QModelIndex());
        return;
    }
    RuleEditor* editor = editorOf(row);
    if (editor != nullptr) {
        // Filled before it is shown, so that the former rule's values do not appear. setRule does
        // not emit edited, so showing a rule does not write it back to the chain.
        editor->setRule(chainModel_->ruleAt(row).kind);
        editors->setCurrentWidget(editor);
    } else {
        editors->setCurrentIndex(0);
    }
    showChosenRule();
}

// Moving up needs a rule above, and moving down one below: of three rules, the last is row 2, and
// 2 + 1 < 3 is false.
void RulesDialog::offerRuleActions() {
    const int row = chosenRow();
    removeButton->setEnabled(row >= 0);
    upButton->setEnabled(row > 0);
    downButton->setEnabled(row >= 0 && row + 1 < chainModel_->rowCount());
}

// The model says at which row it put the rule. That row is chosen first, so that the editor is
// filled and visible when its first field takes the focus.
void RulesDialog::addRule(std::size_t kind) {
    const int row = chainModel_->addRule(newRule(kind));
    chooseRule(row);
    editorOf(row)->firstField()->setFocus();
}

void RulesDialog::removeRule() {
    const int row = chosenRow();
    // The Delete shortcut works even when no rule is chosen, unlike the button.
    if (row < 0) return;
    chainModel_->removeRule(row);
    // The rule that moves up into the row is chosen, or the new last one. Removing row 2 of three
    // gives min(2, 1) = 1; removing the only rule gives min(0, -1) = -1, the page without a rule.
    // The call is needed even if the row's number stays the same, as it now means another rule.
    chooseRule(std::min(row, chainModel_->rowCount() - 1));
}

void RulesDialog::moveRule(int places) {
    const int row = chosenRow();
    // The choice follows the rule only if the model did move it: from row 1, -1 leads to row 0. A
    // refused move leaves the list and the editor as they are.
    if (chainModel_->moveRule(row, places)) chooseRule(row + places);
}

}  // namespace tobrelk::window
