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
#include "ExifPlace.h"
#include "ExifTags.h"

// Exiv2 0.27 hands images over in std::auto_ptr, which C++17 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace tobrelk::platform {
namespace {

// Read at once: a JPEG's Exif segment, at most 64 KB, comes at or near its start.
constexpr std::size_t kStartBytes = BoundedFile::kMostStartBytes;
// The most of a file handed to the library, in memory: never the file itself, which the
// library may read to its end.
constexpr std::uint64_t kLibraryBytes = 1024 * 1024;
// The most read of one file, whatever it holds: a few megabytes, and a walk of a million parts.
constexpr ReadLimits kPhotoLimits{4 * kLibraryBytes, 1024 * 1024};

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

// The characters of a text entry, up to its terminating NUL: its raw bytes, since the
// library writes a value's text through a string stream.
std::string textOf(const Exiv2::Exifdatum& datum) {
    std::string bytes(static_cast<std::size_t>(std::max(datum.size(), 0L)), '\0');
    datum.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
    bytes.erase(std::find(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return bytes;
}

// The date of Exif data the library decoded.
std::optional<Moment> dateOf(const Exiv2::ExifData& exif) {
    // Made once: making a key looks its name up in the library's tables.
    static const auto kPhoto = Exiv2::ExifKey("Exif.Photo.DateTimeOriginal").ifdId();
    // One pass comparing tag numbers: the library's search by key spells out each entry's key.
    std::array<std::string, std::size(kDateTags)> kept;
    DateTexts texts;
    for (const Exiv2::Exifdatum& datum : exif) {
        if (datum.ifdId() != kPhoto) continue;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (!texts[i] && datum.tag() == kDateTags[i].number) {
                kept[i] = textOf(datum);
                texts[i] = kept[i];
            }
        }
    }
    return dateOf(texts);
}

std::optional<Moment> dateOfImage(Exiv2::Image::AutoPtr image) {
    if (!image.get()) return std::nullopt;
    image->readMetadata();
    return dateOf(image->exifData());
}

// Kinds of pictures the library finds Exif data in: it is not given videos, nor pictures of
// kinds that hold none.
bool mayHoldExif(int type) {
    using namespace Exiv2::ImageType;
    for (const int holding : {jpeg, tiff, cr2, crw, eps, jp2, mrw, orf, pgf, png, psd, raf, rw2}) {
        if (type == holding) return true;
    }
    return false;
}

// What the library reads of a picture held in memory.
std::optional<Moment> dateOfPicture(Bytes picture) {
    if (picture.empty()) return std::nullopt;
    const auto size = static_cast<long>(picture.size());
    if (!mayHoldExif(Exiv2::ImageFactory::getType(picture.data(), size))) return std::nullopt;
    return dateOfImage(Exiv2::ImageFactory::open(picture.data(), size));
}

// A PNG of the text chunk alone, which the library reads as it would the whole picture.
std::optional<Moment> dateOfPngText(Bytes chunk) {
    if (chunk.empty()) return std::nullopt;
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr unsigned char kEnd[] = {0,   0,   0,    0,    'I',  'E',
                                             'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::vector<unsigned char> picture(std::begin(kSignature), std::end(kSignature));
    picture.insert(picture.end(), chunk.begin(), chunk.end());
    picture.insert(picture.end(), std::begin(kEnd), std::end(kEnd));
    return dateOfPicture(picture);
}

// The date of the TIFF structure (an Exif block) of the `size` bytes at `offset`: walked to
// its tags, or decoded by the library where the walk cannot follow it.
std::optional<Moment> dateOfTiff(ByteSource& file, std::uint64_t offset, std::uint64_t size) {
    ByteWindow tiff(file, offset, size);
    const ExifTags tags = readExifTags(tiff, kDateTags);
    if (tags.readable) {
        DateTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (tags.values[i]) texts[i] = tags.values[i]->text();
        }
        return dateOf(texts);
    }
    const Bytes block = tiff.bytesAt(0, std::min<std::uint64_t>(tiff.size(), kLibraryBytes));
    if (block.empty()) return std::nullopt;
    Exiv2::ExifData decoded;
    Exiv2::ExifParser::decode(decoded, block.data(), static_cast<std::uint32_t>(block.size()));
    return dateOf(decoded);
}

// When the picture `file` holds was taken, by its Exif data.
std::optional<Moment> dateTaken(ByteSource& file) {
    const ExifPlace place = findExif(file);
    switch (place.kind) {
        case ExifPlace::Kind::Tiff:
            return dateOfTiff(file, place.offset, place.size);
        case ExifPlace::Kind::PngText:
            return dateOfPngText(file.bytesAt(place.offset, std::min(place.size, kLibraryBytes)));
        case ExifPlace::Kind::Unknown:
            return dateOfPicture(
                file.bytesAt(0, std::min<std::uint64_t>(file.size(), kLibraryBytes)));
        case ExifPlace::Kind::None:
            return std::nullopt;
    }
    return std::nullopt;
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
    const int month = numberAt(date, 5, 2);
    const int day = numberAt(date, 8, 2);
    const int hour = numberAt(date, 11, 2);
    const int minute = numberAt(date, 14, 2);
    const int second = numberAt(date, 17, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60) {
        return std::nullopt;
    }
    const auto micro = microsecondsOf(subSeconds);
    const auto asIfUtc =
        static_cast<std::time_t>(secondsAsIfUtc(year, month, day, hour, minute, second));
    const auto east = offsetSeconds(offset);
    const std::time_t seconds = east ? asIfUtc - *east : fromLocalTime(asIfUtc);
    return static_cast<Moment>(seconds) * 1000000 + micro.value_or(0);
}

std::optional<PhotoDate> readPhotoDate(const FileName& path, const StopAsked& stop) {
    silenceLibrary();
    BoundedFile file(AT_FDCWD, path, kPhotoLimits, kStartBytes, stop);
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
    silenceLibrary();
    MemoryBytes bytes({data, size});
    try {
        return dateTaken(bytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tobrelk::platform

#pragma GCC diagnostic pop
