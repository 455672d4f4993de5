#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

#include "ByteSource.h"
#include "FileName.h"

namespace tobrelk::platform {

// A moment, in microseconds since the Unix epoch.
using Moment = std::int64_t;

// The moment a time of the file system stands for.
inline Moment momentOf(const timespec& time) {
    return static_cast<Moment>(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
}

// A date and time as a camera's clock showed it, of no time zone.
struct ClockTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const ClockTime&) const = default;
};

// The clock time an Exif date ("YYYY:MM:DD HH:MM:SS") gives; none for a blank, zero or
// malformed date.
std::optional<ClockTime> exifClockTime(std::string_view date);

// The moment an Exif date ("YYYY:MM:DD HH:MM:SS") stands for, with its sub-seconds (the digits
// of a fraction of a second) and its offset from UTC ("+02:00") where they are given. A date
// without an offset is local time, as the camera's clock showed it. None for a blank, zero or
// malformed date.
std::optional<Moment> exifMoment(std::string_view date, std::string_view subSeconds,
                                 std::string_view offset);

// What a file tells of when its picture was taken.
struct PhotoDate {
    // Its Exif DateTimeOriginal, else its DateTimeDigitized; none when it holds neither, is no
    // picture the program or the library knows, or cannot be read.
    std::optional<Moment> taken;
    // When the file was last modified.
    Moment modified = 0;
};

// The dates of the file at `path`, from one open of it. None when it holds no regular file (a
// FIFO or a device is never waited on) or cannot be opened. Reads a few megabytes of it at
// most, whatever its length, in short reads, each after asking `stop`: once it answers true,
// the reading ends without a date taken. Never throws.
std::optional<PhotoDate> readPhotoDate(const FileName& path, const StopAsked& stop = {});
// When the picture held in memory was taken, as PhotoDate::taken.
std::optional<Moment> readDateTaken(const unsigned char* data, std::size_t size);

}  // namespace tobrelk::platform
