/*
 * Gives the values of the fields that come from files: song tags, photo data, the time of change
 * and the size. factsWanted finds out from the enabled rules what has to be read, readFileFields
 * reads it for the whole list, and value then answers from memory by the entry's place in that
 * list. What value gives has gone through nameSafe, so a tag cannot bring a slash or control
 * character into a name. covers tells whether facts already read are enough for another set of
 * wants.
 */
#include "FileFields.h"

#include <cstdint>
#include <ctime>
#include <utility>
#include <variant>

#include "DateFormat.h"
#include "renaming/TextCheck.h"

namespace tobrelk::renaming::rules {
namespace {

using Text = std::optional<std::string>;
using Number = std::optional<std::uint32_t>;

// The number with at least the width the field asks for, zeros before it.
Text digits(const Number& number, const Field& field) {
    // A missing number stays missing instead of becoming "0", so that a fallback can take its
    // place. With width 3, 7 gives "007" and 1234 stays whole.
    if (!number) return std::nullopt;
    std::string text = std::to_string(*number);
    const auto width = static_cast<std::size_t>(counterWidth(field));
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

// The time in the format the field names.
std::string date(const std::tm& time, const Field& field) {
    // Without an argument the first named format is used, so the order of dateFormats matters here
    // too.
    const auto format = dateFormatOf(field.argument.empty() ? dateFormats().front().name
                                                            : std::string_view(field.argument));
    return formatDate(time, format.value_or(std::string()));
}

// The moment, in local time, in the format the field names.
Text date(platform::Moment moment, const Field& field) {
    // Microseconds to whole seconds, rounded down for moments before the epoch too.
    const std::time_t seconds =
        static_cast<std::time_t>(moment / 1000000 - (moment % 1000000 < 0 ? 1 : 0));
    // Division drops the fraction towards zero, so -1 microsecond would give second 0; the 1 taken
    // off makes it -1. Exactly -1000000 leaves no remainder and is -1 already.
    std::tm local{};
    // localtime_r fills a struct of our own, where localtime would share one between the threads
    // that may ask for values at once. A moment it cannot express counts as a missing value.
    if (localtime_r(&seconds, &local) == nullptr) return std::nullopt;
    return date(local, field);
}

// The time a camera's clock showed, in the format the field names.
Text date(const std::optional<platform::ClockTime>& time, const Field& field) {
    if (!time) return std::nullopt;
    std::tm shown{};
    // std::tm counts years from 1900 and months from 0. The camera's time is copied as shown, with
    // no change of time zone.
    shown.tm_year = time->year - 1900;
    shown.tm_mon = time->month - 1;
    shown.tm_mday = time->day;
    shown.tm_hour = time->hour;
    shown.tm_min = time->minute;
    shown.tm_sec = time->second;
    // The day of the year, for %j: the days of the months before, February's of that year.
    static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = time->year % 4 == 0 && (time->year % 100 != 0 || time->year % 400 == 0);
    // The month indexes the table, so it must be 1 to 12. For 1 March 2024 the sum is 59 + 1 - 1 +
    // 1 = 60, which %j writes as "061", because formatDate counts days from 1; in 2023 it is
    // "060".
    shown.tm_yday = kDaysBefore[time->month - 1] + time->day - 1 + (leap && time->month > 2);
    return date(shown, field);
}

Text audioValue(const platform::AudioTags& tags, const Field& field) {
    switch (field.kind) {
        case FieldKind::Artist:
            return tags.artist;
        case FieldKind::AlbumArtist:
            return tags.albumArtist;
        case FieldKind::Album:
            return tags.album;
        case FieldKind::Title:
            return tags.title;
        case FieldKind::Track:
            return digits(tags.track, field);
        case FieldKind::Disc:
            return digits(tags.disc, field);
        case FieldKind::Year:
            return digits(tags.year, field);
        case FieldKind::Genre:
            return tags.genre;
        default:
            return std::nullopt;
    }
}

Text photoValue(const platform::PhotoFacts& photo, const Field& field) {
    switch (field.kind) {
        case FieldKind::Taken:
            return date(photo.taken, field);
        case FieldKind::Make:
            return photo.make;
        case FieldKind::Model:
            return photo.model;
        case FieldKind::Lens:
            return photo.lens;
        case FieldKind::Width:
            return digits(photo.width, field);
        case FieldKind::Height:
            return digits(photo.height, field);
        case FieldKind::Orientation:
            return digits(photo.orientation, field);
        default:
            return std::nullopt;
    }
}

// Adds to `wanted` what the fields of `pattern` need; whether any comes from files.
bool addWanted(const Pattern& pattern, platform::FactsWanted& wanted) {
    const PatternReading reading = readPattern(pattern.text);
    const auto* pieces = std::get_if<std::vector<PatternPiece>>(&reading);
    // A pattern that cannot be read asks for nothing.
    if (pieces == nullptr) return false;
    bool fromFiles = false;
    for (const PatternPiece& piece : *pieces) {
        const Field* field = std::get_if<Field>(&piece);
        if (field == nullptr || !describe(field->kind).fromFile) continue;
        // Set for the file's time and size as well, which need neither tags nor photo data. The
        // result can thus be true while both flags of `wanted` are false, and facts must still be
        // read.
        fromFiles = true;
        // Each flag is joined to its old value, as `wanted` gathers the needs of several fields
        // and rules.
        wanted.audio = wanted.audio || originOf(field->kind) == FieldOrigin::Song;
        wanted.photo = wanted.photo || originOf(field->kind) == FieldOrigin::Photo;
    }
    return fromFiles;
}

}  // namespace

FileFields::FileFields(std::vector<platform::FileFacts> facts, platform::FactsWanted read)
    : facts_(std::move(facts)), read_(read) {}

std::optional<std::string> FileFields::value(std::size_t entry, std::string_view,
                                             const Field& field) const {
    // An index past the list and anything but a regular file give no value, even for size and
    // time, so a folder gets the field's fallback.
    if (entry >= facts_.size() || !facts_[entry].regular) return std::nullopt;
    const platform::FileFacts& facts = facts_[entry];
    Text value;
    if (originOf(field.kind) == FieldOrigin::Song) {
        if (facts.tags) value = audioValue(*facts.tags, field);
    } else if (originOf(field.kind) == FieldOrigin::Photo) {
        if (facts.photo) value = photoValue(*facts.photo, field);
    } else if (field.kind == FieldKind::Modified) {
        value = date(facts.modified, field);
    } else if (field.kind == FieldKind::Size) {
        value = std::to_string(facts.size);
    }
    if (!value) return std::nullopt;
    // Done once here, after every branch, so a kind added above is covered as well.
    return nameSafe(std::move(*value));
}

bool FileFields::covers(platform::FactsWanted wanted) const {
    // Each part must have been read or not be wanted. Facts read with audio only cover a want of
    // audio or of nothing, but not one of photo.
    return (read_.audio || !wanted.audio) && (read_.photo || !wanted.photo);
}

std::optional<platform::FactsWanted> factsWanted(const RuleChain& chain) {
    platform::FactsWanted wanted;
    bool fromFiles = false;
    for (const Rule& rule : chain) {
        if (!rule.enabled) continue;
        if (const auto* pattern = std::get_if<Template>(&rule.kind)) {
            // addWanted stands before the "||" so that it runs for each rule. The other way round,
            // the first rule with a file field would keep later ones from adding their needs.
            fromFiles = addWanted(pattern->pattern, wanted) || fromFiles;
        } else if (const auto* insert = std::get_if<Insert>(&rule.kind)) {
            fromFiles = addWanted(insert->text, wanted) || fromFiles;
        }
    }
    // None means no file has to be looked at, which differs from a result with both flags false.
    if (!fromFiles) return std::nullopt;
    return wanted;
}

std::optional<FileFields> readFileFields(const platform::FileSystem& fileSystem,
                                         const std::vector<platform::FileName>& names,
                                         platform::FactsWanted wanted,
                                         const platform::ReadProgress& progress) {
    // value looks facts up by index, so they have to come in the order of `names`.
    auto facts = fileSystem.fileFacts(names, wanted, progress);
    if (!facts) return std::nullopt;
    return FileFields(std::move(*facts), wanted);
}

std::string nameSafe(std::string value) {
    // Most values need no change and are handed back without building a second string.
    if (value.find('/') == std::string::npos && !holdsControlCharacter(value)) return value;
    std::string safe;
    safe.reserve(value.size());
    for (std::size_t at = 0; at < value.size(); ++at) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters in the test below.
        const auto byte = static_cast<unsigned char>(value[at]);
        // C0 and DEL are single bytes in UTF-8, as in ASCII; C1 is 0xC2 then 0x80 to 0x9F.
        const bool c1 = byte == 0xc2 && at + 1 < value.size() &&
                        static_cast<unsigned char>(value[at + 1]) <= 0x9f &&
                        static_cast<unsigned char>(value[at + 1]) >= 0x80;
        if (byte == '/' || byte < 0x20 || byte == 0x7f || c1) {
            // A C1 character is two bytes but becomes one "_", so its second byte is skipped.
            // "AC/DC" gives "AC_DC"; the bytes 0xC2 0xA9 are kept, since 0xA9 lies above the C1
            // range.
            safe += '_';
            at += c1 ? 1 : 0;
        } else {
            safe += value[at];
        }
    }
    return safe;
}

}  // namespace tobrelk::renaming::rules
