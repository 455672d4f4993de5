#pragma once

// A pattern made ready to run. Private to the rules' own sources, as NameEdits.h.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QString>

#include "ChainNaming.h"
#include "Fields.h"
#include "RuleProblems.h"
#include "Rules.h"

namespace tobrelk::renaming::rules {

// The entry the rules are working on.
struct EntryContext {
    // Its place in the list.
    std::size_t entry;
    // Its name before the rules.
    std::string_view name;
    const FieldSource* fields;
    // Memory a rule may use while it works, kept from one entry to the next.
    QString& scratch;
    // Set by the rule that leaves the entry as it is.
    EntryProblem problem{};
};

// The counter of the entry at `entry`: the rules' bounds keep it far inside 64 bits.
std::int64_t counterValue(std::int64_t start, std::int64_t step, std::size_t entry);
// The digits of the counter that goes furthest from zero over `entries` entries.
int widthOfLargest(std::int64_t start, std::int64_t step, std::size_t entries);
// `value` with at least `width` digits, as the numbering writes it.
std::string counterDigits(std::int64_t value, int width);
bool withinCounterBounds(std::int64_t value);

class CompiledPattern {
  public:
    // The pattern for a list of `entries` entries, or the problem that keeps it from running
    // (its rule left to the caller).
    static std::variant<CompiledPattern, RuleProblem> compile(const Pattern& pattern,
                                                              std::size_t entries);

    // The pattern's text for the entry whose name is `name` now; sets `context.problem`, and
    // gives nothing useful, when a field has no value for it.
    QString evaluate(const QString& name, EntryContext& context) const;

  private:
    CompiledPattern() = default;

    std::vector<PatternPiece> pieces_;
    // Per piece: its free text, or the width of a counter field.
    std::vector<QString> texts_;
    std::vector<int> widths_;
    std::int64_t counterStart_ = 1;
    std::int64_t counterStep_ = 1;
};

}  // namespace tobrelk::renaming::rules
