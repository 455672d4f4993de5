#pragma once

#include <cstddef>
#include <cstdint>

namespace tobrelk::renaming::rules {

// Why a rule cannot run. While any enabled rule of a chain has one, the chain renames nothing.
enum class RuleError : std::uint8_t {
    // The rule's text to find does not compile as a regular expression.
    InvalidRegularExpression,
    // The replacement names a group the expression does not have.
    NoSuchGroup,
    // A text the rule puts into names holds a control character (line break, tab…).
    ControlCharacter,
    // A pattern names a field there is none of.
    UnknownField,
    // A pattern's "{" is never closed.
    UnclosedField,
    // A pattern's "}" closes nothing; "}}" stands for one.
    StrayBrace,
    // A field's argument is not one it takes.
    BadFieldArgument,
    // The character put for forbidden ones is more than one character, or itself forbidden.
    BadReplacementCharacter,
    // A position, count, width or counter beyond the rules' bounds (Rules.h).
    OutOfRange,
};

struct RuleProblem {
    // Its place in the chain.
    std::size_t rule = 0;
    RuleError error = RuleError::InvalidRegularExpression;
    // Where in the rule's text it goes wrong, in bytes, for the errors that have a place: in the
    // text to find, the replacement or the pattern.
    std::size_t offset = 0;
    bool operator==(const RuleProblem&) const = default;
};

}  // namespace tobrelk::renaming::rules
