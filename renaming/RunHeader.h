#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "TextNaming.h"
#include "platform/FileSystem.h"
#include "rules/Rules.h"

namespace tobrelk::renaming {

// A text run's parameters: its text, bytes as names are, and where it goes.
struct TextAction {
    TextPlacement placement = TextPlacement::Before;
    std::string text{};
    bool operator==(const TextAction&) const = default;
};

// A numbering run's: its first number is the run's start number before it.
struct NumberingAction {
    bool operator==(const NumberingAction&) const = default;
};

// A run by a chain of rules: the whole chain, its disabled rules with it, as the user ran it.
struct ChainAction {
    rules::RuleChain chain{};
    bool operator==(const ChainAction&) const = default;
};

// What a run did to the names, one alternative per kind of run: a new kind adds its parameters
// here, and the journal and the history's wording then say what they do with them.
using RunAction = std::variant<TextAction, NumberingAction, ChainAction>;

// What a run is, from its plan to its journal and the history: held whole wherever a run is
// planned, carried out, journaled or summarised, never copied field by field.
struct RunHeader {
    // Absolute, since the user may have moved on by the time the run is undone.
    std::string directory{};
    // The directory's identity when the run started, so that an undo never acts on another
    // directory that took its path; unknown before.
    platform::DirectoryIdentity identity{};
    RunAction action{};
    // The start number before the run, and the one it left: the same for a run that numbers
    // nothing, and in a plan.
    std::int32_t startBefore = 0;
    std::int32_t startAfter = 0;
    bool operator==(const RunHeader&) const = default;
};

// Whether the run numbered the names.
inline bool numbers(const RunHeader& run) {
    return std::holds_alternative<NumberingAction>(run.action);
}

}  // namespace tobrelk::renaming
