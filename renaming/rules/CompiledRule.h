#pragma once

// A rule made ready to run. Private to the rules' own sources, as NameEdits.h.

#include <cstddef>
#include <variant>

#include <QString>

#include "CompiledPattern.h"
#include "Replacing.h"
#include "RuleProblems.h"
#include "Rules.h"

namespace tobrelk::renaming::rules {

struct CompiledInsert {
    CompiledPattern text;
    InsertAt at;
    int position;
    Target target;
};

struct CompiledRemove {
    Remove rule;
    QString replacement;
};

struct CompiledNumber {
    Number rule;
    int width;
    QString separator;
};

struct CompiledExtension {
    ExtensionChange how;
    // Without a leading dot.
    QString text;
};

using CompiledRule = std::variant<Replacing, ChangeCase, CompiledInsert, CompiledRemove,
                                  CompiledNumber, CompiledExtension, CompiledPattern>;

// The rule for a list of `entries` entries, or the problem that keeps it from running (its rule
// left to the caller).
std::variant<CompiledRule, RuleProblem> compileRule(const RuleKind& kind, std::size_t entries);

// What the rule makes of the entry's name as the rules before left it.
void applyRule(const CompiledRule& rule, QString& name, EntryContext& context);

}  // namespace tobrelk::renaming::rules
