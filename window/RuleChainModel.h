#pragma once

#include <vector>

#include <QAbstractListModel>

#include "renaming/rules/RuleProblems.h"
#include "renaming/rules/Rules.h"

namespace tobrelk::window {

// The rules of a chain, in order: each as one line that says what it does, with a box that
// turns it on or off, and the sign of a rule that cannot run. Every change is told by the
// model's own signals.
class RuleChainModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit RuleChainModel(renaming::rules::RuleChain chain, QObject* parent = nullptr);

    const renaming::rules::RuleChain& chain() const { return chain_; }
    const renaming::rules::Rule& ruleAt(int row) const;
    // Why the rule at `row` cannot run; none when it can, or when it is off.
    const renaming::rules::RuleProblem* problemAt(int row) const;

    void setChain(renaming::rules::RuleChain chain);
    // Adds an enabled rule after the others; its row.
    int addRule(renaming::rules::RuleKind kind);
    void removeRule(int row);
    // Moves the rule at `row` one place up (-1) or down (1); false when it is at that end.
    bool moveRule(int row, int places);
    void setRuleKind(int row, renaming::rules::RuleKind kind);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    // Compiles the chain again to find the rules that cannot run.
    void findProblems();
    void changed(int row);

    renaming::rules::RuleChain chain_;
    std::vector<renaming::rules::RuleProblem> problems_;
};

}  // namespace tobrelk::window
