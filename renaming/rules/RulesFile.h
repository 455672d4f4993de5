#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Rules.h"

namespace tobrelk::renaming::rules {

// A chain of rules as a file: JSON that a person can read and edit, such as
//
//     {
//         "format": "tobrelk rules",
//         "rules": [
//             {
//                 "enabled": true,
//                 "kind": "case",
//                 "style": "words",
//                 "target": "name"
//             }
//         ],
//         "version": 1
//     }
//
// Every rule holds every key of its kind, as formatRules writes them. A file is read whole or
// not at all: one that is not JSON, holds a key twice, lacks a key, holds one it should not, or a
// value of the wrong type or beyond its bounds is refused with the first such reason.
//
// A file is laid out for a person; the same text on one line, without spaces between its
// parts, is for lines of other files, such as a run's journal.
enum class RulesLayout : std::uint8_t { Indented, OneLine };
std::string formatRules(const RuleChain& chain, RulesLayout layout = RulesLayout::Indented);

enum class RulesFileError : std::uint8_t {
    // `offset` says where the JSON goes wrong.
    NotJson,
    // Not an object whose "format" is "tobrelk rules".
    NotRulesFile,
    // Written by a later version of the program, which may know more kinds of rules.
    LaterVersion,
    MissingKey,
    UnknownKey,
    RepeatedKey,
    WrongType,
    // A name no kind, target… has, a number out of bounds or not whole, or a text that is not
    // whole Unicode.
    BadValue,
};

struct RulesFileProblem {
    RulesFileError error = RulesFileError::NotJson;
    // The rule it is in, counted from 0; none for the keys of the file itself.
    std::optional<std::size_t> rule;
    // The key whose value is refused, missing, unknown or repeated.
    std::string key;
    // Of NotJson: the byte where it goes wrong.
    std::size_t offset = 0;
    bool operator==(const RulesFileProblem&) const = default;
};

// The largest rules file read: thousands of rules.
inline constexpr std::size_t kMostRulesFileBytes = 1 << 20;

std::variant<RuleChain, RulesFileProblem> readRules(std::string_view text);

}  // namespace tobrelk::renaming::rules
