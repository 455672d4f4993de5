#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "FileName.h"

namespace tobrelk::platform {

// A moment, in microseconds since the Unix epoch.
using Moment = std::int64_t;

// The moment an Exif date ("YYYY:MM:DD HH:MM:SS") stands for, with its sub-seconds (the digits
// of a fraction of a second) and its offset from UTC ("+02:00") where they are given. A date
// without an offset is local time, as the camera's clock showed it. None for a blank, zero or
// malformed date.
std::optional<Moment> exifMoment(std::string_view date, std::string_view subSeconds,
                                 std::string_view offset);

// When the picture in the file was taken: its Exif DateTimeOriginal, else its
// DateTimeDigitized. None when it holds neither, is no picture the library knows, or cannot be
// read. Never throws.
std::optional<Moment> readDateTaken(const FileName& path);
// The same of a picture held in memory.
std::optional<Moment> readDateTaken(const unsigned char* data, std::size_t size);

}  // namespace tobrelk::platform
