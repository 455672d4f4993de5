/*
 * Holds a rule chain for a list view, beside the problems found by compiling it. Problems name
 * rules by position, so each change to the chain calls findProblems() before the closing signal
 * goes out, and a view that reads back on that signal sees rules and problems in step. Changes to
 * the number or order of rules sit between Qt's begin and end calls, while edits within a rule go
 * through changed().
 */
#include "RuleChainModel.h"

#include <algorithm>
#include <utility>

#include "PreviewRows.h"
#include "RuleTexts.h"
#include "renaming/rules/ChainNaming.h"

namespace tobrelk::window {

namespace rules = renaming::rules;

RuleChainModel::RuleChainModel(rules::RuleChain chain, QObject* parent)
    : QAbstractListModel(parent), chain_(std::move(chain)) {
    findProblems();
}

const rules::Rule& RuleChainModel::ruleAt(int row) const {
    return chain_.at(static_cast<std::size_t>(row));
}

const rules::RuleProblem* RuleChainModel::problemAt(int row) const {
    // If several problems name the same rule, the first is the one shown. The pointer returned
    // leads into problems_, so it must not be kept across a change to the chain.
    const auto found = std::find_if(problems_.begin(), problems_.end(), [row](const auto& problem) {
        return problem.rule == static_cast<std::size_t>(row);
    });
    return found == problems_.end() ? nullptr : &*found;
}

// The list is rebuilt whole, since adding, removing or moving a rule shifts the positions that
// problems refer to.
void RuleChainModel::findProblems() {
    // The problems of a rule do not depend on how many entries the chain names.
    problems_ = rules::CompiledChain(chain_, 1).problems();
}

// For edits that leave the number and order of rules alone.
void RuleChainModel::changed(int row) {
    findProblems();
    const QModelIndex changedRow = index(row);
    emit dataChanged(changedRow, changedRow);
}

void RuleChainModel::setChain(rules::RuleChain chain) {
    beginResetModel();
    chain_ = std::move(chain);
    findProblems();
    endResetModel();
}

int RuleChainModel::addRule(rules::RuleKind kind) {
    // The count before the insertion is the new rule's row.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    chain_.push_back({std::move(kind)});
    findProblems();
    endInsertRows();
    return row;
}

void RuleChainModel::removeRule(int row) {
    beginRemoveRows({}, row, row);
    // `row` must be that of an existing rule, as erase() does not check it.
    chain_.erase(chain_.begin() + row);
    findProblems();
    endRemoveRows();
}

bool RuleChainModel::moveRule(int row, int places) {
    const int to = row + places;
    if (row < 0 || to < 0 || to >= rowCount()) return false;
    // Qt counts the destination before the move: one further down.
    beginMoveRows({}, row, row, {}, places > 0 ? to + 1 : to);
    // A swap equals a move only between neighbours, so `places` must be 1 or -1. Row 1 moved down
    // swaps with row 2, while Qt is told 3; row 2 moved up swaps with row 1, and Qt is told 1.
    std::swap(chain_[static_cast<std::size_t>(row)], chain_[static_cast<std::size_t>(to)]);
    findProblems();
    endMoveRows();
    return true;
}

void RuleChainModel::setRuleKind(int row, rules::RuleKind kind) {
    chain_.at(static_cast<std::size_t>(row)).kind = std::move(kind);
    changed(row);
}

int RuleChainModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(chain_.size());
}

QVariant RuleChainModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const rules::Rule& rule = ruleAt(index.row());
    const rules::RuleProblem* problem = problemAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return RuleTexts::description(rule.kind);
        case Qt::ToolTipRole:
            // The row's text already gives the description, so the tip of a rule with a problem
            // gives the reason instead.
            return problem != nullptr ? RuleTexts::problem(rule.kind, *problem)
                                      : RuleTexts::description(rule.kind);
        case Qt::CheckStateRole:
            return static_cast<int>(rule.enabled ? Qt::Checked : Qt::Unchecked);
        case Qt::ForegroundRole:
            return problem != nullptr ? QVariant(kFailureColour) : QVariant();
        case Qt::DecorationRole:
            return problem != nullptr ? QVariant(warningSign()) : QVariant();
        default:
            return {};
    }
}

bool RuleChainModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole) return false;
    // The value is the number of a Qt::CheckState; a partly checked state counts as off.
    chain_.at(static_cast<std::size_t>(index.row())).enabled = value.toInt() == Qt::Checked;
    changed(index.row());
    return true;
}

Qt::ItemFlags RuleChainModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Without the user-checkable flag, a click on the box would never reach setData().
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

}  // namespace tobrelk::window
