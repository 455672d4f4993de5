#include "PhotoDates.h"

#include <algorithm>
#include <array>
#include <climits>
#include <ctime>
#include <exception>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>

#include "BoundedFile.h"
#include "ExifTags.h"
#include "PictureTags.h"

namespace tobrelk::platform {
namespace {

// A whole number of exactly `digits` decimal digits at `position`, or -1.
int numberAt(std::string_view text, std::size_t position, std::size_t digits) {
    if (position + digits > text.size()) return -1;
    int value = 0;
    for (const char digit : text.substr(position, digits)) {
        if (digit < '0' || digit > '9') return -1;
        value = value * 10 + (digit - '0');
    }
    return value;
}

// The seconds from the epoch to a date and time of the proleptic Gregorian calendar in UTC,
// days and seconds past their month's or minute's end counting on, as timegm has it: by
// arithmetic alone, where timegm goes through the C library's normalization of every field.
std::int64_t secondsAsIfUtc(int year, int month, int day, int hour, int minute, int second) {
    // Days from 1 March of year 0, by eras of 400 years, each 146 097 days long.
    const std::int64_t marchYear = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (marchYear >= 0 ? marchYear : marchYear - 399) / 400;
    const std::int64_t yearOfEra = marchYear - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719 468 days from 1 March of year 0 to 1 January 1970.
    const std::int64_t days = era * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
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

// Seconds east of UTC at `moment`, as localtime_r has them.
long eastOfUtc(std::time_t moment) {
    std::tm local{};
    return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
}

// eastOfUtc, kept by the hour for the time zone in force (its names and offsets, which tzset
// sets anew): a zone changes its offset a few times a year, never twice within an hour, so an
// hour whose first and last seconds have one offset has it throughout. A sort of a day's photos
// then converts each hour once, not each photo twice.
long eastOfUtcInHour(std::time_t moment) {
    constexpr std::time_t kHour = 3600;
    struct Hour {
        std::time_t start = -1;
        long east = 0;
        const char* names[2] = {};
        long zone = 0;
        int daylight = 0;
        bool holds(std::time_t hourStart) const {
            return start == hourStart && names[0] == tzname[0] && names[1] == tzname[1] &&
                   zone == ::timezone && daylight == ::daylight;
        }
    };
    thread_local std::array<Hour, 64> hours;
    const std::time_t start = moment - ((moment % kHour) + kHour) % kHour;
    Hour& known = hours[static_cast<std::size_t>(start / kHour) % hours.size()];
    if (known.holds(start)) return known.east;
    const long east = eastOfUtc(start);
    if (eastOfUtc(start + kHour - 1) != east) return eastOfUtc(moment);
    known = {start, east, {tzname[0], tzname[1]}, ::timezone, ::daylight};
    return east;
}

// The moment a local time stands for, given as if it were UTC. Not mktime, which looks at the
// time zone's file again at every call: a stat for each of 100 000 photos.
std::time_t fromLocalTime(std::time_t asIfUtc) {
    const std::time_t guess = asIfUtc - eastOfUtcInHour(asIfUtc);
    // Near a change of summer time the offset at the guess is the one that holds.
    return asIfUtc - eastOfUtcInHour(guess);
}

// The tags that date a picture: when it was taken, then when it was digitized, each with its
// sub-seconds and its offset from UTC.
constexpr ExifTag kDateTags[] = {
    {ExifDirectory::Photo, 0x9003}, {ExifDirectory::Photo, 0x9291}, {ExifDirectory::Photo, 0x9011},
    {ExifDirectory::Photo, 0x9004}, {ExifDirectory::Photo, 0x9292}, {ExifDirectory::Photo, 0x9012},
};
constexpr std::size_t kPartsOfADate = 3;
// The texts of kDateTags, in their order; none where the picture lacks the tag.
using DateTexts = std::array<std::optional<std::string_view>, std::size(kDateTags)>;

// The first of the picture's dates that reads as one, with its sub-seconds and offset.
std::optional<Moment> dateOf(const DateTexts& texts) {
    for (std::size_t date = 0; date < texts.size(); date += kPartsOfADate) {
        if (!texts[date] || texts[date]->empty()) continue;
        if (const auto moment = exifMoment(*texts[date], texts[date + 1].value_or(""),
                                           texts[date + 2].value_or(""))) {
            return moment;
        }
    }
    return std::nullopt;
}

// When the picture `file` holds was taken, by its Exif data.
std::optional<Moment> dateTaken(ByteSource& file) {
    const auto values = readPictureTags(file, kDateTags);
    DateTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (values[i]) texts[i] = values[i]->text();
    }
    return dateOf(texts);
}

}  // namespace

std::optional<ClockTime> exifClockTime(std::string_view date) {
    if (date.size() < 19 || date[4] != ':' || date[7] != ':' || date[10] != ' ' ||
        date[13] != ':' || date[16] != ':') {
        return std::nullopt;
    }
    const ClockTime time{numberAt(date, 0, 4),  numberAt(date, 5, 2),  numberAt(date, 8, 2),
                         numberAt(date, 11, 2), numberAt(date, 14, 2), numberAt(date, 17, 2)};
    if (time.year < 1 || time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 ||
        time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 ||
        time.second > 60) {
        return std::nullopt;
    }
    return time;
}

std::optional<Moment> exifMoment(std::string_view date, std::string_view subSeconds,
                                 std::string_view offset) {
    const auto time = exifClockTime(date);
    if (!time) return std::nullopt;
    const auto micro = microsecondsOf(subSeconds);
    const auto asIfUtc = static_cast<std::time_t>(
        secondsAsIfUtc(time->year, time->month, time->day, time->hour, time->minute, time->second));
    const auto east = offsetSeconds(offset);
    const std::time_t seconds = east ? asIfUtc - *east : fromLocalTime(asIfUtc);
    return static_cast<Moment>(seconds) * 1000000 + micro.value_or(0);
}

std::optional<PhotoDate> readPhotoDate(const FileName& path, const StopAsked& stop) {
    BoundedFile file(AT_FDCWD, path, kPictureLimits, kPictureStartBytes, stop);
    if (!file.isOpen()) return std::nullopt;
    PhotoDate date{std::nullopt, momentOf(file.status().st_mtim)};
    try {
        date.taken = dateTaken(file);
    } catch (const std::exception&) {
        date.taken = std::nullopt;
    }
    return date;
}

std::optional<Moment> readDateTaken(const unsigned char* data, std::size_t size) {
    MemoryBytes bytes({data, size});
    try {
        return dateTaken(bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tobrelk::platform
