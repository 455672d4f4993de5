#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "renaming/rules/Rules.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

namespace tobrelk::window {

// The editor of one kind of rule: a form with a control for each of its parameters. It tells
// each change the user makes, and none of those it is given.
class RuleEditor : public QWidget {
    Q_OBJECT
  public:
    explicit RuleEditor(QWidget* parent);

    // Shows `rule`, which is of this editor's kind.
    void setRule(const renaming::rules::RuleKind& rule);
    virtual renaming::rules::RuleKind rule() const = 0;
    // The control that takes the focus when a rule of this kind is added.
    QWidget* firstField() const { return firstField_; }

  signals:
    void edited();

  protected:
    virtual void load(const renaming::rules::RuleKind& rule) = 0;
    // Turns on the controls that the other choices give a use to.
    virtual void offerFields() {}

    // The form's rows, in order; each control tells its changes.
    QLineEdit* addText(const QString& label);
    QComboBox* addChoice(const QString& label, const QStringList& values);
    QSpinBox* addNumber(const QString& label, int minimum, int maximum);
    QCheckBox* addCheck(const QString& text);
    // A button whose menu puts a field into `pattern` where its cursor is, so that nobody needs
    // to learn how fields are written.
    void addFieldMenu(QLineEdit* pattern);
    // What a text rule edits: the name, the extension or both.
    QComboBox* addTarget();

    // A pattern's counter: its first number, and how much it goes up from one entry to the next.
    struct CounterFields {
        QSpinBox* start = nullptr;
        QSpinBox* step = nullptr;
        void show(const renaming::rules::Pattern& pattern) const;
        renaming::rules::Pattern pattern(std::string text) const;
    };
    CounterFields addCounter();
    // A counter's number, as far as the rules' counters go.
    QSpinBox* addCounterNumber(const QString& label);

  private:
    void addRow(const QString& label, QWidget* field);
    void changed();

    QFormLayout* form_;
    QWidget* firstField_ = nullptr;
    bool loading_ = false;
};

// One editor per kind of rule, in the order of RuleKind's alternatives.
std::vector<RuleEditor*> makeRuleEditors(QWidget* parent);

}  // namespace tobrelk::window
