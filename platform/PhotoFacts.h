#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ByteSource.h"
#include "FileName.h"
#include "PhotoDates.h"

namespace tobrelk::platform {

// What a photo's Exif data tells of it, each value none where the photo lacks it.
struct PhotoFacts {
    // When it was taken, as the camera's clock showed it: its DateTimeOriginal, else its
    // DateTimeDigitized, else the DateTime of its image, the first that reads as a date.
    std::optional<ClockTime> taken;
    // The camera's maker and model, and the lens, as the camera wrote them, without the blanks
    // around them.
    std::optional<std::string> make;
    std::optional<std::string> model;
    std::optional<std::string> lens;
    // In pixels: the Exif directory's dimensions, else the image directory's.
    std::optional<std::uint32_t> width;
    std::optional<std::uint32_t> height;
    // How the picture is turned, 1 to 8 as Exif numbers it.
    std::optional<std::uint32_t> orientation;
    bool operator==(const PhotoFacts&) const = default;
};

// The Exif facts of the picture `file` holds; a damaged or hostile picture gives none. Never
// throws.
PhotoFacts readPhotoFacts(ByteSource& file);
// The Exif facts of `name` in the directory open at `directory`, only a bounded part of it read.
// None when it holds no regular file (a FIFO or a device is never waited on) or cannot be
// opened. `stop` is asked before each read of the file. Never throws.
std::optional<PhotoFacts> readPhotoFacts(int directory, const FileName& name,
                                         const StopAsked& stop = {});

}  // namespace tobrelk::platform
