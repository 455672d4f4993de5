#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Fields.h"
#include "RuleProblems.h"
#include "Rules.h"
#include "renaming/Rename.h"

namespace tobrelk::renaming::rules {

// Why the chain left an entry's name as it is, besides a chain that cannot run at all.
enum class EntryProblemKind : std::uint8_t {
    None,
    // The name is not valid UTF-8: the rules would have to guess its characters.
    NotUtf8,
    // A field has no value for the entry's file and the pattern gives no text instead.
    MissingField,
    // A regular expression gave up on the name, backtracking without end.
    ExpressionGaveUp,
};

struct EntryProblem {
    EntryProblemKind kind = EntryProblemKind::None;
    // Of MissingField: the field that has no value.
    FieldKind field = FieldKind::Name;
    bool operator==(const EntryProblem&) const = default;
};

struct EntryNaming {
    // The name the rules give, or the entry's own where they leave it.
    platform::FileName name;
    EntryProblem problem;
};

// A chain made ready for the entries of one list: its expressions compiled, its patterns read
// and its counters' widths set from the list's length. Whether a new name is refused (empty,
// taken, too long…) is the batch planner's to say, as for any run. It keeps its working memory
// from one name to the next, so one thread at a time uses it: another thread compiles its own.
class CompiledChain {
  public:
    // The disabled rules are left out, and their problems with them.
    CompiledChain(const RuleChain& chain, std::size_t entries);
    ~CompiledChain();
    CompiledChain(CompiledChain&&) noexcept;
    CompiledChain& operator=(CompiledChain&&) noexcept;

    // The rules that cannot run, in chain order; while there is one, every name stays as it is.
    const std::vector<RuleProblem>& problems() const;

    // The new name of the entry at `entry` in the list, named `name`. `fields` gives the
    // values of the fields that come from files, when there are such fields.
    EntryNaming newName(std::size_t entry, std::string_view name,
                        const FieldSource* fields = nullptr) const;

  private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

// What a chain makes of a whole list.
struct ChainNames {
    // One per entry, in list order: its name and its new name, its name again when it keeps it.
    std::vector<Rename> renames;
    // One per entry.
    std::vector<EntryProblem> problems;
    // As CompiledChain::problems.
    std::vector<RuleProblem> ruleProblems;
};

// The chain applied to each name of `names` in order, counters counting over that order.
ChainNames nameByChain(const RuleChain& chain, const std::vector<platform::FileName>& names,
                       const FieldSource* fields = nullptr);

}  // namespace tobrelk::renaming::rules
