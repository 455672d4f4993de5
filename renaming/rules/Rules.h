#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tobrelk::renaming::rules {

// The part of a name a text rule edits. The extension is what follows the last dot, without
// the dot; a name whose only dot is its first character (".bashrc") has none.
enum class Target : std::uint8_t { Name, Extension, Both };

// Which occurrences a replacement takes.
enum class Occurrence : std::uint8_t { Every, First, Last };

// Finds a text and replaces it. Texts that differ only by the composition of their accents
// (é as one character or as e and a combining accent) are found alike.
struct Replace {
    std::string find;
    // With a regular expression, "$1" or "${1}" is what group 1 matched, "${word}" what the
    // group named "word" matched and "$$" a "$"; a plain replacement is taken as it stands.
    std::string replacement;
    bool regularExpression = false;
    bool matchCase = false;
    Occurrence occurrence = Occurrence::Every;
    Target target = Target::Name;
    bool operator==(const Replace&) const = default;
};

enum class CaseStyle : std::uint8_t {
    Lower,
    Upper,
    // Each word's first letter in capitals, its other letters small. An apostrophe between
    // letters keeps them in one word ("l'été" gives "L'été").
    EachWord,
    // The first letter of the text in capitals, every other letter small.
    FirstLetter,
};

struct ChangeCase {
    CaseStyle style = CaseStyle::Lower;
    Target target = Target::Name;
    bool operator==(const ChangeCase&) const = default;
};

// A text with fields in braces, such as "Vacances_{n:3}{ext}": "{name}" the name as the rules
// before left it, without its extension, "{ext}" its extension with its dot, "{n}" a counter
// padded to the width of the largest number of the list, "{n:3}" padded to at least three
// digits; "{{" and "}}" stand for a brace. A field whose value a file may lack takes the text
// after a "|" instead, as in "{field|none}".
struct Pattern {
    std::string text;
    // Where the counter fields start, and how much they go up from one entry to the next.
    std::int64_t counterStart = 1;
    std::int64_t counterStep = 1;
    bool operator==(const Pattern&) const = default;
};

enum class InsertAt : std::uint8_t { Start, End, PositionFromStart, PositionFromEnd };

// Puts a text into the name. Positions count characters as they are seen: a letter and the
// accents it carries are one.
struct Insert {
    Pattern text;
    InsertAt at = InsertAt::End;
    int position = 0;
    Target target = Target::Name;
    bool operator==(const Insert&) const = default;
};

enum class RemoveWhat : std::uint8_t {
    // `count` characters from `position`, counted from the start or the end.
    Characters,
    SpacesAtEnds,
    // Each run of spaces becomes its first.
    RepeatedSpaces,
    // é gives e, œ oe, ß ss; letters of other scripts keep their marks.
    Accents,
    // The characters FAT, exFAT and NTFS refuse (< > : " \ | ? * and control characters),
    // each replaced by `replacement`, one character or none.
    ForbiddenCharacters,
};

enum class CountFrom : std::uint8_t { Start, End };

struct Remove {
    RemoveWhat what = RemoveWhat::Characters;
    int count = 1;
    int position = 0;
    CountFrom from = CountFrom::Start;
    std::string replacement = "_";
    Target target = Target::Name;
    bool operator==(const Remove&) const = default;
};

enum class NumberPlace : std::uint8_t { Start, End, ReplaceName };

// Entry i of the list is numbered start + i × step, whatever became of the entries before.
struct Number {
    std::int64_t start = 1;
    std::int64_t step = 1;
    // Digits at least, zeros in front.
    int minimumWidth = 0;
    // Pads every number to the digits of the largest, when wider than the minimum.
    bool widthOfLargest = true;
    NumberPlace place = NumberPlace::End;
    // Between the number and the name; not used when the number replaces the name.
    std::string separator = " ";
    bool operator==(const Number&) const = default;
};

enum class ExtensionChange : std::uint8_t { Replace, Lower, Upper, Add, Remove };

struct ChangeExtension {
    ExtensionChange how = ExtensionChange::Lower;
    // The new extension, or the one added after the whole name; a leading dot is optional.
    std::string text;
    bool operator==(const ChangeExtension&) const = default;
};

// The whole new name.
struct Template {
    Pattern pattern{"{name}{ext}"};
    bool operator==(const Template&) const = default;
};

using RuleKind =
    std::variant<Replace, ChangeCase, Insert, Remove, Number, ChangeExtension, Template>;

struct Rule {
    RuleKind kind;
    bool enabled = true;
    bool operator==(const Rule&) const = default;
};

// Rules applied in order to each name of a list.
using RuleChain = std::vector<Rule>;

// The bounds of the numbers a rule holds: a name is at most NAME_MAX bytes, so no position,
// count or width needs more, and counters this small never overflow over any list.
inline constexpr int kMostCharacters = NAME_MAX;
inline constexpr std::int64_t kMostCounterValue = 999'999'999;

}  // namespace tobrelk::renaming::rules
