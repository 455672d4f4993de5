#include "PhotoDates.h"

#include <charconv>
#include <climits>
#include <ctime>
#include <exception>
#include <mutex>
#include <string>

// Exiv2 0.27 hands images over in std::auto_ptr, which C++17 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace tobrelk::platform {
namespace {

// A whole number of exactly `digits` decimal digits at `position`, or -1.
int numberAt(std::string_view text, std::size_t position, std::size_t digits) {
    if (position + digits > text.size()) return -1;
    int value = 0;
    const char* first = text.data() + position;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    return error == std::errc() && end == first + digits ? value : -1;
}

// Microseconds of a fraction of a second written as its digits ("5" is half a second).
std::optional<std::int64_t> microsecondsOf(std::string_view subSeconds) {
    while (!subSeconds.empty() && subSeconds.back() == ' ') subSeconds.remove_suffix(1);
    std::int64_t micro = 0;
    std::int64_t scale = 100000;
    for (const char digit : subSeconds) {
        if (digit < '0' || digit > '9') return std::nullopt;
        micro += (digit - '0') * scale;
        scale /= 10;
    }
    return micro;
}

// Seconds east of UTC of "+HH:MM" or "-HH:MM"; none for anything else.
std::optional<int> offsetSeconds(std::string_view offset) {
    if (offset.size() != 6 || (offset[0] != '+' && offset[0] != '-') || offset[3] != ':') {
        return std::nullopt;
    }
    const int hours = numberAt(offset, 1, 2);
    const int minutes = numberAt(offset, 4, 2);
    if (hours < 0 || hours > 18 || minutes < 0 || minutes > 59) return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return offset[0] == '-' ? -seconds : seconds;
}

// The first date of the picture's Exif data, with its sub-seconds and offset.
std::optional<Moment> dateOf(const Exiv2::ExifData& exif) {
    static const char* const kDates[][3] = {
        {"Exif.Photo.DateTimeOriginal", "Exif.Photo.SubSecTimeOriginal",
         "Exif.Photo.OffsetTimeOriginal"},
        {"Exif.Photo.DateTimeDigitized", "Exif.Photo.SubSecTimeDigitized",
         "Exif.Photo.OffsetTimeDigitized"},
    };
    const auto text = [&exif](const char* key) {
        const auto found = exif.findKey(Exiv2::ExifKey(key));
        return found == exif.end() ? std::string() : found->toString();
    };
    for (const auto& keys : kDates) {
        const std::string date = text(keys[0]);
        if (date.empty()) continue;
        if (const auto moment = exifMoment(date, text(keys[1]), text(keys[2]))) return moment;
    }
    return std::nullopt;
}

std::optional<Moment> dateOfImage(Exiv2::Image::AutoPtr image) {
    if (!image.get()) return std::nullopt;
    image->readMetadata();
    return dateOf(image->exifData());
}

// The library writes its warnings to standard error unless told not to; a user's hostile file
// is no news for the terminal.
void silenceLibrary() {
    static std::once_flag silenced;
    std::call_once(silenced, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

}  // namespace

std::optional<Moment> exifMoment(std::string_view date, std::string_view subSeconds,
                                 std::string_view offset) {
    if (date.size() < 19 || date[4] != ':' || date[7] != ':' || date[10] != ' ' ||
        date[13] != ':' || date[16] != ':') {
        return std::nullopt;
    }
    const int year = numberAt(date, 0, 4);
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = numberAt(date, 5, 2) - 1;
    fields.tm_mday = numberAt(date, 8, 2);
    fields.tm_hour = numberAt(date, 11, 2);
    fields.tm_min = numberAt(date, 14, 2);
    fields.tm_sec = numberAt(date, 17, 2);
    if (year < 1 || fields.tm_mon < 0 || fields.tm_mon > 11 || fields.tm_mday < 1 ||
        fields.tm_mday > 31 || fields.tm_hour < 0 || fields.tm_hour > 23 || fields.tm_min < 0 ||
        fields.tm_min > 59 || fields.tm_sec < 0 || fields.tm_sec > 60) {
        return std::nullopt;
    }
    const auto micro = microsecondsOf(subSeconds);
    std::time_t seconds = 0;
    if (const auto east = offsetSeconds(offset)) {
        seconds = timegm(&fields) - *east;
    } else {
        fields.tm_isdst = -1;
        seconds = std::mktime(&fields);
    }
    return static_cast<Moment>(seconds) * 1000000 + micro.value_or(0);
}

std::optional<Moment> readDateTaken(const FileName& path) {
    silenceLibrary();
    try {
        return dateOfImage(Exiv2::ImageFactory::open(path, false));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Moment> readDateTaken(const unsigned char* data, std::size_t size) {
    silenceLibrary();
    if (size > static_cast<std::size_t>(LONG_MAX)) return std::nullopt;
    try {
        return dateOfImage(Exiv2::ImageFactory::open(data, static_cast<long>(size)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tobrelk::platform

#pragma GCC diagnostic pop
