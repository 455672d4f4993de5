// The editors of the seven kinds of rules.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "RuleEditor.h"
#include "RuleTexts.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

namespace {

// The index of the current entry becomes the enumerator with the same number, so the third entry
// gives the enumerator whose value is 2. Nothing checks that the list and the enumeration agree:
// an entry moved in one and not in the other silently changes the meaning of the choice.
template <typename Enum>
Enum chosen(const QComboBox* choice) {
    return static_cast<Enum>(choice->currentIndex());
}

// The reverse of chosen, under the same condition: the enumerators count from 0 without gaps, in
// the order of the entries.
template <typename Enum>
void choose(QComboBox* choice, Enum value) {
    choice->setCurrentIndex(static_cast<int>(value));
}

// The rules hold their texts as UTF-8, which toStdString writes. A length in bytes is therefore
// not one in characters: "é" takes two bytes.
std::string bytesOf(const QLineEdit* field) {
    return field->text().toStdString();
}

// Reads the bytes as UTF-8. setText also moves the cursor to the end and clears the field's undo
// history, so it suits showing another rule, not answering a keystroke.
void showText(QLineEdit* field, const std::string& text) {
    field->setText(QString::fromStdString(text));
}

// Positions are shown counted from 1, the first character's, as people count them.
QSpinBox* positionField(QSpinBox* field) {
    field->setToolTip(RuleEditor::tr("1\u00a0: le premier caractère"));
    // Given back so that the call can wrap addNumber inside a constructor's initialisers.
    return field;
}

// Its form is built by the member initialisers, since each add call appends a row. C++ runs them
// in the order the fields are declared, not in the order they are listed, so moving a field below
// moves its row too.
class ReplaceEditor : public RuleEditor {
  public:
    explicit ReplaceEditor(QWidget* parent)
        : RuleEditor(parent),
          find_(addText(RuleEditor::tr("Rechercher\u00a0:"))),
          replacement_(addText(RuleEditor::tr("Remplacer par\u00a0:"))),
          expression_(addCheck(RuleEditor::tr("Expression régulière"))),
          matchCase_(addCheck(RuleEditor::tr("Respecter la casse"))),
          occurrence_(addChoice(RuleEditor::tr("Occurrences\u00a0:"), RuleTexts::occurrences())),
          target_(addTarget()) {
        replacement_->setToolTip(RuleEditor::tr(
            "Avec une expression régulière, $1 est ce que le groupe 1 a trouvé, ${nom} ce "
            "qu'a trouvé le groupe nommé «\u00a0nom\u00a0», et $$ un «\u00a0$\u00a0»."));
    }

    // The values go in by position, in the order of Replace's members. The two check boxes are
    // both bool, so swapping them would still compile.
    rules::RuleKind rule() const override {
        return rules::Replace{bytesOf(find_),
                              bytesOf(replacement_),
                              expression_->isChecked(),
                              matchCase_->isChecked(),
                              chosen<rules::Occurrence>(occurrence_),
                              chosen<rules::Target>(target_)};
    }

  protected:
    // std::get throws std::bad_variant_access when the rule is of another kind. The dialog avoids
    // that by picking the editor with the variant's own index.
    void load(const rules::RuleKind& kind) override {
        const auto& rule = std::get<rules::Replace>(kind);
        showText(find_, rule.find);
        showText(replacement_, rule.replacement);
        expression_->setChecked(rule.regularExpression);
        matchCase_->setChecked(rule.matchCase);
        choose(occurrence_, rule.occurrence);
        choose(target_, rule.target);
    }

  private:
    QLineEdit* find_;
    QLineEdit* replacement_;
    QCheckBox* expression_;
    QCheckBox* matchCase_;
    QComboBox* occurrence_;
    QComboBox* target_;
};

// The smallest of the editors with a target: both of its controls are choices, so every state of
// the form is a complete rule.
class CaseEditor : public RuleEditor {
  public:
    explicit CaseEditor(QWidget* parent)
        : RuleEditor(parent),
          style_(addChoice(RuleEditor::tr("Casse\u00a0:"), RuleTexts::caseStyles())),
          target_(addTarget()) {}

    rules::RuleKind rule() const override {
        return rules::ChangeCase{chosen<rules::CaseStyle>(style_), chosen<rules::Target>(target_)};
    }

  protected:
    void load(const rules::RuleKind& kind) override {
        const auto& rule = std::get<rules::ChangeCase>(kind);
        choose(style_, rule.style);
        choose(target_, rule.target);
    }

  private:
    QComboBox* style_;
    QComboBox* target_;
};

// Its rows are added in the constructor's body, after the text, because the menu of fields has to
// be made between the text and the choice of place. Here the order of the statements, not that of
// the fields, gives the order of the rows.
class InsertEditor : public RuleEditor {
  public:
    explicit InsertEditor(QWidget* parent)
        : RuleEditor(parent), text_(addText(RuleEditor::tr("Texte\u00a0:"))) {
        addFieldMenu(text_);
        at_ = addChoice(RuleEditor::tr("Où\u00a0:"), RuleTexts::insertPlaces());
        // The range shown is one above the range stored: 1 to kMostCharacters + 1 stands for 0 to
        // kMostCharacters. The last value is the place after the last character of a text of the
        // greatest length.
        position_ = positionField(
            addNumber(RuleEditor::tr("Position\u00a0:"), 1, rules::kMostCharacters + 1));
        counter_ = addCounter();
        target_ = addTarget();
    }

    // The pattern is put together from two sources, the typed text and the counter's two number
    // controls. The position goes back to counting from 0, so 1 in the control is stored as 0.
    rules::RuleKind rule() const override {
        return rules::Insert{counter_.pattern(bytesOf(text_)), chosen<rules::InsertAt>(at_),
                             position_->value() - 1, chosen<rules::Target>(target_)};
    }

  protected:
    // The text and the counter are parts of one Pattern but go to separate controls, so both calls
    // are needed to show it whole. The position gains the 1 that rule() takes off.
    void load(const rules::RuleKind& kind) override {
        const auto& rule = std::get<rules::Insert>(kind);
        showText(text_, rule.text.text);
        counter_.show(rule.text);
        choose(at_, rule.at);
        position_->setValue(rule.position + 1);
        choose(target_, rule.target);
    }

    // The position matters for two of the places only. Turned off, its control keeps its number
    // and rule() still reads it, so going back to a position finds the former one.
    void offerFields() override {
        const auto at = chosen<rules::InsertAt>(at_);
        position_->setEnabled(at == rules::InsertAt::PositionFromStart ||
                              at == rules::InsertAt::PositionFromEnd);
    }

  private:
    QLineEdit* text_;
    // Null until the constructor's body assigns them, after the base class and text_ are ready.
    QComboBox* at_ = nullptr;
    QSpinBox* position_ = nullptr;
    CounterFields counter_;
    QComboBox* target_ = nullptr;
};

// One form for several removals that share few parameters. All of the controls stay visible, and
// offerFields turns on those that the chosen removal uses.
class RemoveEditor : public RuleEditor {
  public:
    explicit RemoveEditor(QWidget* parent)
        : RuleEditor(parent),
          what_(addChoice(RuleEditor::tr("Supprimer\u00a0:"), RuleTexts::removals())),
          count_(
              addNumber(RuleEditor::tr("Nombre de caractères\u00a0:"), 0, rules::kMostCharacters)),
          position_(positionField(addNumber(RuleEditor::tr("À partir de la position\u00a0:"), 1,
                                            rules::kMostCharacters + 1))),
          from_(addChoice(RuleEditor::tr("Compter depuis\u00a0:"), RuleTexts::countsFrom())),
          replacement_(addText(RuleEditor::tr("Remplacer chacun par\u00a0:"))),
          target_(addTarget()) {
        replacement_->setToolTip(RuleEditor::tr("Un seul caractère, ou rien pour les supprimer"));
    }

    // Every parameter is read, even from controls that are turned off, so changing the removal and
    // back loses nothing.
    rules::RuleKind rule() const override {
        return rules::Remove{chosen<rules::RemoveWhat>(what_),
                             count_->value(),
                             position_->value() - 1,
                             chosen<rules::CountFrom>(from_),
                             bytesOf(replacement_),
                             chosen<rules::Target>(target_)};
    }

  protected:
    void load(const rules::RuleKind& kind) override {
        const auto& rule = std::get<rules::Remove>(kind);
        choose(what_, rule.what);
        count_->setValue(rule.count);
        position_->setValue(rule.position + 1);
        choose(from_, rule.from);
        showText(replacement_, rule.replacement);
        choose(target_, rule.target);
    }

    void offerFields() override {
        const auto what = chosen<rules::RemoveWhat>(what_);
        // The casts give the three pointers one type, without which the braced list has no element
        // type to deduce.
        for (QWidget* field : {static_cast<QWidget*>(count_), static_cast<QWidget*>(position_),
                               static_cast<QWidget*>(from_)}) {
            field->setEnabled(what == rules::RemoveWhat::Characters);
        }
        replacement_->setEnabled(what == rules::RemoveWhat::ForbiddenCharacters);
    }

  private:
    QComboBox* what_;
    QSpinBox* count_;
    QSpinBox* position_;
    QComboBox* from_;
    QLineEdit* replacement_;
    QComboBox* target_;
};

// A number rule has no target: its place says where the number goes, and with ReplaceName it
// stands for the whole name.
class NumberEditor : public RuleEditor {
  public:
    explicit NumberEditor(QWidget* parent)
        : RuleEditor(parent),
          start_(addCounterNumber(RuleEditor::tr("Premier numéro\u00a0:"))),
          step_(addCounterNumber(RuleEditor::tr("Pas\u00a0:"))),
          width_(addNumber(RuleEditor::tr("Chiffres au moins\u00a0:"), 0, rules::kMostCharacters)),
          widthOfLargest_(addCheck(RuleEditor::tr("Autant de chiffres que le plus grand numéro"))),
          place_(addChoice(RuleEditor::tr("Place\u00a0:"), RuleTexts::numberPlaces())),
          separator_(addText(RuleEditor::tr("Séparateur\u00a0:"))) {}

    rules::RuleKind rule() const override {
        return rules::Number{start_->value(),
                             step_->value(),
                             width_->value(),
                             widthOfLargest_->isChecked(),
                             chosen<rules::NumberPlace>(place_),
                             bytesOf(separator_)};
    }

  protected:
    void load(const rules::RuleKind& kind) override {
        const auto& rule = std::get<rules::Number>(kind);
        // The controls hold int, hence the casts. A spin box also brings a value outside its range
        // to the nearest limit.
        start_->setValue(static_cast<int>(rule.start));
        step_->setValue(static_cast<int>(rule.step));
        width_->setValue(rule.minimumWidth);
        widthOfLargest_->setChecked(rule.widthOfLargest);
        choose(place_, rule.place);
        showText(separator_, rule.separator);
    }

    // With ReplaceName no name is left to separate the number from. The separator's text is kept
    // all the same.
    void offerFields() override {
        separator_->setEnabled(chosen<rules::NumberPlace>(place_) !=
                               rules::NumberPlace::ReplaceName);
    }

  private:
    QSpinBox* start_;
    QSpinBox* step_;
    QSpinBox* width_;
    QCheckBox* widthOfLargest_;
    QComboBox* place_;
    QLineEdit* separator_;
};

// Has no target either, as it works on the extension alone.
class ExtensionEditor : public RuleEditor {
  public:
    explicit ExtensionEditor(QWidget* parent)
        : RuleEditor(parent),
          how_(addChoice(RuleEditor::tr("Extension\u00a0:"), RuleTexts::extensionChanges())),
          text_(addText(RuleEditor::tr("Nouvelle extension\u00a0:"))) {}

    rules::RuleKind rule() const override {
        return rules::ChangeExtension{chosen<rules::ExtensionChange>(how_), bytesOf(text_)};
    }

  protected:
    void load(const rules::RuleKind& kind) override {
        const auto& rule = std::get<rules::ChangeExtension>(kind);
        choose(how_, rule.how);
        showText(text_, rule.text);
    }

    // Only replacing and adding take a text; the other changes need nothing but the choice itself.
    void offerFields() override {
        const auto how = chosen<rules::ExtensionChange>(how_);
        text_->setEnabled(how == rules::ExtensionChange::Replace ||
                          how == rules::ExtensionChange::Add);
    }

  private:
    QComboBox* how_;
    QLineEdit* text_;
};

// Every control applies at all times, so offerFields is not overridden.
class TemplateEditor : public RuleEditor {
  public:
    explicit TemplateEditor(QWidget* parent)
        : RuleEditor(parent), pattern_(addText(RuleEditor::tr("Nouveau nom\u00a0:"))) {
        addFieldMenu(pattern_);
        counter_ = addCounter();
    }

    rules::RuleKind rule() const override {
        return rules::Template{counter_.pattern(bytesOf(pattern_))};
    }

  protected:
    void load(const rules::RuleKind& kind) override {
        const auto& rule = std::get<rules::Template>(kind);
        showText(pattern_, rule.pattern.text);
        counter_.show(rule.pattern);
    }

  private:
    QLineEdit* pattern_;
    CounterFields counter_;
};

}  // namespace

// The place in this list is the rule's index in RuleKind: the dialog shows an Insert, index 2,
// with the third editor. A kind added to RuleKind needs its editor at the same place here, its
// name in RuleTexts::kinds and its case in the dialog's newRule. The vector holds plain pointers
// and deletes nothing.
std::vector<RuleEditor*> makeRuleEditors(QWidget* parent) {
    std::vector<RuleEditor*> editors{new ReplaceEditor(parent), new CaseEditor(parent),
                                     new InsertEditor(parent),  new RemoveEditor(parent),
                                     new NumberEditor(parent),  new ExtensionEditor(parent),
                                     new TemplateEditor(parent)};
    return editors;
}

}  // namespace tobrelk::window
