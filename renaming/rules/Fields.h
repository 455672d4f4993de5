#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "RuleProblems.h"

namespace tobrelk::renaming::rules {

// What a field of a pattern stands for. The name, the extension and the counter come from the
// rules themselves; the kinds after them come from the files, through a FieldSource: a song's
// tags, the file's own status, then a photo's Exif data.
enum class FieldKind : std::uint8_t {
    Name,
    Extension,
    Counter,
    Artist,
    AlbumArtist,
    Album,
    Title,
    Track,
    Disc,
    Year,
    Genre,
    Modified,
    Size,
    Taken,
    Make,
    Model,
    Lens,
    Width,
    Height,
    Orientation,
};

// Where a field's value comes from: the rules themselves, or what a photo, a song or any file
// holds.
enum class FieldOrigin : std::uint8_t { Rules, Photo, Song, File };

FieldOrigin originOf(FieldKind kind);

// What follows a field's name after a ":".
enum class FieldArgument : std::uint8_t {
    None,
    // A number of digits, 1 to kMostCharacters.
    Width,
    // A date format: a name of dateFormats(), or a format of its own (DateFormat.h).
    DateFormat,
};

// One row per kind: the name written in braces, and what it takes.
struct FieldDescription {
    FieldKind kind;
    std::string_view name;
    FieldArgument argument;
    // Whether a file gives the value, which it may then lack.
    bool fromFile;
};

// Every field a pattern may hold, in the order a menu offers them.
const std::vector<FieldDescription>& fieldDescriptions();
const FieldDescription& describe(FieldKind kind);

struct Field {
    FieldKind kind = FieldKind::Name;
    // As written after the ":"; empty when none.
    std::string argument;
    // The text after "|", used where a file lacks the value.
    std::optional<std::string> fallback;
    bool operator==(const Field&) const = default;
};

// A pattern read: free texts and fields in order.
using PatternPiece = std::variant<std::string, Field>;

// Where a pattern goes wrong, in bytes from its start.
struct PatternError {
    RuleError error = RuleError::UnknownField;
    std::size_t offset = 0;
    bool operator==(const PatternError&) const = default;
};

using PatternReading = std::variant<std::vector<PatternPiece>, PatternError>;

PatternReading readPattern(std::string_view text);

// The width a Width field asks for; 0 when it names none (for a counter, the width of the
// largest number). Of a field read by readPattern only.
int counterWidth(const Field& field);

// Values of the fields that come from the files themselves. A long list is named by two threads
// at once, which may both ask for values.
class FieldSource {
  public:
    virtual ~FieldSource() = default;
    // The value of `field` for the entry at `entry` in the list, named `name`; none when its
    // file lacks it.
    virtual std::optional<std::string> value(std::size_t entry, std::string_view name,
                                             const Field& field) const = 0;
};

}  // namespace tobrelk::renaming::rules
