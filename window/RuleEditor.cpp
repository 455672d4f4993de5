/*
 * Provides the form fields from which an editor for one rule is built, and reports the user's
 * changes. The functions that add a text, choice, number or check box append it to the form and
 * connect its signal to changed(), which calls offerFields() and emits edited(). setRule() fills
 * the fields through load() with loading_ set, so the same signals are ignored meanwhile.
 * addFieldMenu() adds a button that writes field placeholders into a pattern.
 */
#include "RuleEditor.h"

#include <ctime>
#include <map>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "FieldTexts.h"
#include "RuleTexts.h"
#include "renaming/rules/DateFormat.h"
#include "renaming/rules/Fields.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

RuleEditor::RuleEditor(QWidget* parent) : QWidget(parent), form_(new QFormLayout(this)) {
    form_->setContentsMargins({});
}

void RuleEditor::setRule(const rules::RuleKind& rule) {
    // Fields set by code emit the same signals as fields the user changes; without the flag,
    // edited() would go out while the rule is only half loaded.
    loading_ = true;
    load(rule);
    loading_ = false;
    // Done once here, because changed() skipped it for each field loaded.
    offerFields();
}

void RuleEditor::changed() {
    if (loading_) return;
    offerFields();
    emit edited();
}

void RuleEditor::addRow(const QString& label, QWidget* field) {
    if (firstField_ == nullptr) firstField_ = field;
    // The label is the field's buddy, which names it for screen readers.
    form_->addRow(label, field);
}

QLineEdit* RuleEditor::addText(const QString& label) {
    auto* field = new QLineEdit(this);
    addRow(label, field);
    connect(field, &QLineEdit::textChanged, this, &RuleEditor::changed);
    return field;
}

QComboBox* RuleEditor::addChoice(const QString& label, const QStringList& values) {
    auto* field = new QComboBox(this);
    field->addItems(values);
    addRow(label, field);
    // Connected after the values are in: the first item added to an empty box becomes current,
    // which would already count as a change.
    connect(field, &QComboBox::currentIndexChanged, this, &RuleEditor::changed);
    return field;
}

QSpinBox* RuleEditor::addNumber(const QString& label, int minimum, int maximum) {
    auto* field = new QSpinBox(this);
    field->setRange(minimum, maximum);
    addRow(label, field);
    // Connected after the range is set, since a minimum above 0 moves the value.
    connect(field, &QSpinBox::valueChanged, this, &RuleEditor::changed);
    return field;
}

QCheckBox* RuleEditor::addCheck(const QString& text) {
    auto* field = new QCheckBox(text, this);
    // A check box carries its own text and takes a full row without a label, so it bypasses
    // addRow() and must note the first field itself.
    if (firstField_ == nullptr) firstField_ = field;
    form_->addRow(field);
    connect(field, &QCheckBox::toggled, this, &RuleEditor::changed);
    return field;
}

QComboBox* RuleEditor::addTarget() {
    return addChoice(tr("S'applique à\u00a0:"), RuleTexts::targets());
}

QSpinBox* RuleEditor::addCounterNumber(const QString& label) {
    constexpr int kMost = static_cast<int>(rules::kMostCounterValue);
    return addNumber(label, -kMost, kMost);
}

RuleEditor::CounterFields RuleEditor::addCounter() {
    // Braced initialisers are evaluated from left to right, which places the start's row above the
    // step's.
    return {addCounterNumber(tr("Premier numéro\u00a0:")),
            addCounterNumber(tr("Pas du numéro\u00a0:"))};
}

void RuleEditor::CounterFields::show(const rules::Pattern& pattern) const {
    // The box holds values to its range: a start past kMostCounterValue that still fits an int
    // shows as that limit, and pattern() then returns the limit.
    start->setValue(static_cast<int>(pattern.counterStart));
    step->setValue(static_cast<int>(pattern.counterStep));
}

rules::Pattern RuleEditor::CounterFields::pattern(std::string text) const {
    return {std::move(text), start->value(), step->value()};
}

void RuleEditor::addFieldMenu(QLineEdit* pattern) {
    auto* button = new QPushButton(tr("Insérer un champ"), this);
    auto* menu = new QMenu(button);
    // `field` is captured by copy, because the string built for the call is gone when the action
    // is triggered. `pattern` is also the connection's context, so the connection ends with it.
    const auto offer = [pattern](QMenu* into, const QString& text, const std::string& field) {
        connect(into->addAction(text), &QAction::triggered, pattern, [pattern, field] {
            // Replaces the selected text, or writes at the cursor when nothing is selected.
            pattern->insert(QString::fromStdString(field));
            pattern->setFocus();
        });
    };
    // The fields files give, in a submenu for each kind of file, after the rules' own.
    std::map<rules::FieldOrigin, QMenu*> groups;
    for (const rules::FieldDescription& description : rules::fieldDescriptions()) {
        const rules::FieldOrigin origin = rules::originOf(description.kind);
        QMenu* into = menu;
        if (origin != rules::FieldOrigin::Rules) {
            // A reference into the map: a new entry starts null, so the first field of an origin
            // creates its submenu and later ones find it there.
            QMenu*& group = groups[origin];
            if (group == nullptr) group = menu->addMenu(FieldTexts::origin(origin));
            into = group;
        }
        const std::string name(description.name);
        const QString title = RuleTexts::field(description.kind);
        switch (description.argument) {
            case rules::FieldArgument::None:
                offer(into, title, "{" + name + "}");
                break;
            case rules::FieldArgument::Width: {
                QMenu* widths = into->addMenu(title);
                offer(widths,
                      description.kind == rules::FieldKind::Counter
                          ? tr("Autant de chiffres que le plus grand")
                          : tr("Tel quel"),
                      "{" + name + "}");
                // For a field named "n", width 3 inserts "{n:3}", where the entry above inserts
                // "{n}".
                for (const int width : {2, 3, 4, 5}) {
                    offer(widths, tr("%Ln chiffre(s)", nullptr, width),
                          "{" + name + ":" + std::to_string(width) + "}");
                }
                break;
            }
            case rules::FieldArgument::DateFormat: {
                // Each format shown by the date it gives, that of this example.
                std::tm example{};
                // std::tm counts years from 1900, and months and days of the year from 0: 18
                // December 2026 is month 11 and, as the 352nd day, 351.
                example.tm_year = 2026 - 1900;
                example.tm_mon = 11;
                example.tm_mday = 18;
                example.tm_hour = 15;
                example.tm_min = 30;
                example.tm_yday = 351;
                QMenu* formats = into->addMenu(title);
                // The menu shows the formatted example, but the placeholder holds the format's
                // name.
                for (const rules::NamedDateFormat& format : rules::dateFormats()) {
                    offer(formats,
                          QString::fromStdString(rules::formatDate(example, format.format)),
                          "{" + name + ":" + std::string(format.name) + "}");
                }
                break;
            }
        }
    }
    button->setMenu(menu);
    // The empty label keeps the button in the fields' column.
    form_->addRow(QString(), button);
}

}  // namespace tobrelk::window
