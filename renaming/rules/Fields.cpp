/*
 * Reads patterns such as "{n:3}_{name}" into free texts and fields, and keeps the table of the
 * fields there are. readPattern walks the text once and gives what lies between braces to
 * readField, which finds the name in the table and checks the argument; the first error ends the
 * reading and carries its byte offset. Later steps ask describe, originOf and counterWidth about a
 * field and can rely on its argument having been checked.
 */
#include "Fields.h"

#include <algorithm>
#include <charconv>

#include "DateFormat.h"
#include "Rules.h"

namespace tobrelk::renaming::rules {
namespace {

// The width a Width argument gives; none for any other text.
std::optional<int> widthOf(std::string_view argument) {
    int width = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), width);
    // The order matters: an empty argument already fails with an error, so argument[0] is not
    // read. "3x" is refused because reading stops before its end, while "007" gives 7.
    if (error != std::errc() || end != argument.data() + argument.size() || argument[0] == '+' ||
        width < 1 || width > kMostCharacters) {
        return std::nullopt;
    }
    return width;
}

// An empty argument fits every kind, as it stands for the default. readField has to refuse "{n:}"
// itself, because here it looks the same as "{n}".
bool argumentFits(const FieldDescription& description, const Field& field) {
    switch (description.argument) {
        case FieldArgument::None:
            return field.argument.empty();
        case FieldArgument::Width:
            return field.argument.empty() || widthOf(field.argument).has_value();
        case FieldArgument::DateFormat:
            return field.argument.empty() || dateFormatOf(field.argument).has_value();
    }
    return false;
}

// The field written between the braces at `open` and `close`, or why it is none.
std::variant<Field, PatternError> readField(std::string_view text, std::size_t open,
                                            std::size_t close) {
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    Field field;
    std::string_view nameAndArgument = inside;
    // The bar is looked for before the colon, so a colon in the fallback stays there:
    // "{artist|a:b}" has no argument. "{artist|}" sets an empty fallback, which is not the same as
    // having none.
    if (const std::size_t bar = inside.find('|'); bar != std::string_view::npos) {
        field.fallback = std::string(inside.substr(bar + 1));
        nameAndArgument = inside.substr(0, bar);
    }
    std::string_view name = nameAndArgument;
    bool hasArgument = false;
    // Only the first colon ends the name, so "{modified:%H:%M}" keeps "%H:%M" as its argument.
    if (const std::size_t colon = nameAndArgument.find(':'); colon != std::string_view::npos) {
        field.argument = std::string(nameAndArgument.substr(colon + 1));
        name = nameAndArgument.substr(0, colon);
        hasArgument = true;
    }
    const auto& descriptions = fieldDescriptions();
    const auto description =
        std::find_if(descriptions.begin(), descriptions.end(),
                     [name](const FieldDescription& row) { return row.name == name; });
    // Names must match exactly, in case and spaces too. Errors point at the opening brace, not at
    // the part that is wrong.
    if (description == descriptions.end()) return PatternError{RuleError::UnknownField, open};
    field.kind = description->kind;
    if ((hasArgument && field.argument.empty()) || !argumentFits(*description, field)) {
        return PatternError{RuleError::BadFieldArgument, open};
    }
    return field;
}

}  // namespace

const std::vector<FieldDescription>& fieldDescriptions() {
    // Built on the first call and kept until the program ends, so references into it stay good.
    // The rows do not follow the order of FieldKind, so a row must be found by its kind and not by
    // index.
    static const std::vector<FieldDescription> descriptions{
        {FieldKind::Name, "name", FieldArgument::None, false},
        {FieldKind::Extension, "ext", FieldArgument::None, false},
        {FieldKind::Counter, "n", FieldArgument::Width, false},
        {FieldKind::Taken, "taken", FieldArgument::DateFormat, true},
        {FieldKind::Make, "make", FieldArgument::None, true},
        {FieldKind::Model, "model", FieldArgument::None, true},
        {FieldKind::Lens, "lens", FieldArgument::None, true},
        {FieldKind::Width, "width", FieldArgument::None, true},
        {FieldKind::Height, "height", FieldArgument::None, true},
        {FieldKind::Orientation, "orientation", FieldArgument::None, true},
        {FieldKind::Artist, "artist", FieldArgument::None, true},
        {FieldKind::AlbumArtist, "albumartist", FieldArgument::None, true},
        {FieldKind::Album, "album", FieldArgument::None, true},
        {FieldKind::Title, "title", FieldArgument::None, true},
        {FieldKind::Track, "track", FieldArgument::Width, true},
        {FieldKind::Disc, "disc", FieldArgument::Width, true},
        {FieldKind::Year, "year", FieldArgument::None, true},
        {FieldKind::Genre, "genre", FieldArgument::None, true},
        {FieldKind::Modified, "modified", FieldArgument::DateFormat, true},
        {FieldKind::Size, "size", FieldArgument::None, true},
    };
    return descriptions;
}

// Rules must be the origin of just those kinds whose row says fromFile is false, since addWanted
// asks for both.
FieldOrigin originOf(FieldKind kind) {
    switch (kind) {
        case FieldKind::Name:
        case FieldKind::Extension:
        case FieldKind::Counter:
            return FieldOrigin::Rules;
        case FieldKind::Taken:
        case FieldKind::Make:
        case FieldKind::Model:
        case FieldKind::Lens:
        case FieldKind::Width:
        case FieldKind::Height:
        case FieldKind::Orientation:
            return FieldOrigin::Photo;
        case FieldKind::Artist:
        case FieldKind::AlbumArtist:
        case FieldKind::Album:
        case FieldKind::Title:
        case FieldKind::Track:
        case FieldKind::Disc:
        case FieldKind::Year:
        case FieldKind::Genre:
            return FieldOrigin::Song;
        case FieldKind::Modified:
        case FieldKind::Size:
            return FieldOrigin::File;
    }
    return FieldOrigin::Rules;
}

const FieldDescription& describe(FieldKind kind) {
    const auto& descriptions = fieldDescriptions();
    // The result is used without a test for the end, so each FieldKind must have a row in the
    // table.
    return *std::find_if(descriptions.begin(), descriptions.end(),
                         [kind](const FieldDescription& row) { return row.kind == kind; });
}

PatternReading readPattern(std::string_view text) {
    std::vector<PatternPiece> pieces;
    std::string freeText;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const bool doubled = at + 1 < text.size() && text[at + 1] == c;
        // Doubled braces are tested first, as they stand for one brace of text. "{{{n}}}" is read
        // as "{", the field n, then "}".
        if ((c == '{' || c == '}') && doubled) {
            freeText += c;
            at += 2;
        } else if (c == '}') {
            return PatternError{RuleError::StrayBrace, at};
        } else if (c == '{') {
            // Whichever brace comes next decides: an opening one means this field was never
            // closed. An argument or fallback therefore cannot hold braces, doubled or not.
            const std::size_t close = text.find_first_of("{}", at + 1);
            if (close == std::string_view::npos || text[close] == '{') {
                return PatternError{RuleError::UnclosedField, at};
            }
            auto field = readField(text, at, close);
            if (const auto* error = std::get_if<PatternError>(&field)) return *error;
            // The text gathered so far goes in ahead of the field to keep the order. It is cleared
            // afterwards because a moved-from string may hold anything.
            if (!freeText.empty()) pieces.emplace_back(std::move(freeText));
            freeText.clear();
            pieces.emplace_back(std::get<Field>(std::move(field)));
            at = close + 1;
        } else {
            freeText += c;
            ++at;
        }
    }
    if (!freeText.empty()) pieces.emplace_back(std::move(freeText));
    return pieces;
}

int counterWidth(const Field& field) {
    // Kinds that take no argument end up here with an empty one, so 0 also means that no padding
    // is asked for.
    return field.argument.empty() ? 0 : widthOf(field.argument).value_or(0);
}

}  // namespace tobrelk::renaming::rules
