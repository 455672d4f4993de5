#include "PhotoDates.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <ctime>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Descriptor.h"
#include "JpegExif.h"

// Exiv2 0.27 hands images over in std::auto_ptr, which C++17 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace tobrelk::platform {
namespace {

// A JPEG's Exif segment is at most 64 KB and comes at or near its start.
constexpr std::size_t kStartBytes = 64 * 1024;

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

// The moment a local time stands for. Not mktime, which looks at the time zone's file again at
// every call: a stat for each of 100 000 photos.
std::time_t fromLocalTime(std::tm fields) {
    const std::time_t asIfUtc = timegm(&fields);
    const auto eastOfUtc = [](std::time_t moment) {
        std::tm local{};
        return localtime_r(&moment, &local) ? local.tm_gmtoff : 0;
    };
    const std::time_t guess = asIfUtc - eastOfUtc(asIfUtc);
    // Near a change of summer time the offset at the guess is the one that holds.
    return asIfUtc - eastOfUtc(guess);
}

// The characters of a text entry, up to its terminating NUL: its raw bytes, since the
// library writes a value's text through a string stream.
std::string textOf(const Exiv2::Exifdatum& datum) {
    std::string bytes(static_cast<std::size_t>(std::max(datum.size(), 0L)), '\0');
    datum.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
    bytes.erase(std::find(bytes.begin(), bytes.end(), '\0'), bytes.end());
    return bytes;
}

// The first date of the picture's Exif data, with its sub-seconds and offset.
std::optional<Moment> dateOf(const Exiv2::ExifData& exif) {
    // Made once: making a key looks its name up in the library's tables.
    static const Exiv2::ExifKey kDates[][3] = {
        {Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"),
         Exiv2::ExifKey("Exif.Photo.SubSecTimeOriginal"),
         Exiv2::ExifKey("Exif.Photo.OffsetTimeOriginal")},
        {Exiv2::ExifKey("Exif.Photo.DateTimeDigitized"),
         Exiv2::ExifKey("Exif.Photo.SubSecTimeDigitized"),
         Exiv2::ExifKey("Exif.Photo.OffsetTimeDigitized")},
    };
    // One pass comparing tag numbers: the library's search by key spells out each entry's key.
    std::optional<std::string> texts[2][3];
    for (const Exiv2::Exifdatum& datum : exif) {
        for (std::size_t date = 0; date < 2; ++date) {
            for (std::size_t part = 0; part < 3; ++part) {
                const Exiv2::ExifKey& key = kDates[date][part];
                if (!texts[date][part] && datum.tag() == key.tag() &&
                    datum.ifdId() == key.ifdId()) {
                    texts[date][part] = textOf(datum);
                }
            }
        }
    }
    for (const auto& [date, subSeconds, offset] : texts) {
        if (!date || date->empty()) continue;
        if (const auto moment = exifMoment(*date, subSeconds.value_or(""), offset.value_or(""))) {
            return moment;
        }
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
        seconds = fromLocalTime(fields);
    }
    return static_cast<Moment>(seconds) * 1000000 + micro.value_or(0);
}

std::optional<PhotoDate> readPhotoDate(const FileName& path) {
    silenceLibrary();
    // The library's own open would wait for a writer on a FIFO named like a photo: the file is
    // opened without waiting and read only when it is a regular one.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    PhotoDate date{std::nullopt, momentOf(status.st_mtim)};
    // One read of the file's start spares the library's many small reads and seeks through
    // it. A picture held whole there is done with; so is a JPEG whose date is there, since
    // the library reads its Exif segment whole or fails.
    thread_local std::vector<unsigned char> start(kStartBytes);
    const ssize_t got = read(file.get(), start.data(), start.size());
    if (got < 0) return date;
    const auto size = static_cast<std::size_t>(got);
    const bool whole = size < start.size() || status.st_size <= got;
    if (whole || Exiv2::ImageFactory::getType(start.data(), static_cast<long>(size)) ==
                     Exiv2::ImageType::jpeg) {
        date.taken = readDateTaken(start.data(), size);
        if (date.taken || whole) return date;
    }
    // The rest of the file may hold it: the library reads that very file through the
    // descriptor's link, never the name again.
    try {
        date.taken = dateOfImage(
            Exiv2::ImageFactory::open("/proc/self/fd/" + std::to_string(file.get()), false));
    } catch (const std::exception&) {
        date.taken = std::nullopt;
    }
    return date;
}

std::optional<Moment> readDateTaken(const unsigned char* data, std::size_t size) {
    silenceLibrary();
    if (size > static_cast<std::size_t>(LONG_MAX)) return std::nullopt;
    try {
        const JpegExif exif = findJpegExif(data, size);
        if (exif.found == JpegExif::Found::None) return std::nullopt;
        if (exif.found == JpegExif::Found::Unknown) {
            return dateOfImage(Exiv2::ImageFactory::open(data, static_cast<long>(size)));
        }
        Exiv2::ExifData decoded;
        Exiv2::ExifParser::decode(decoded, exif.block.data(),
                                  static_cast<std::uint32_t>(exif.block.size()));
        return dateOf(decoded);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tobrelk::platform

#pragma GCC diagnostic pop
