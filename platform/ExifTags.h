#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ByteSource.h"

namespace tobrelk::platform {

// The directories of an Exif block that tags are read from: the image's first directory, and
// the Exif directory it points to.
enum class ExifDirectory : std::uint8_t { Image, Photo };

struct ExifTag {
    ExifDirectory directory;
    std::uint16_t number;
};

// A tag's value as the block holds it.
struct ExifValue {
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    // Its bytes, in the block's byte order.
    std::string bytes;
    bool bigEndian = false;

    // Its bytes up to the first NUL, for a value of bytes (ASCII, BYTE, UNDEFINED: a text's
    // characters, whichever of them a camera wrote it as); empty for numbers.
    std::string_view text() const;
    // Its first number, for a BYTE, SHORT or LONG value; none for any other.
    std::optional<std::uint32_t> number() const;
};

// What a walk of an Exif block found.
struct ExifTags {
    // False when the block's structure could not be followed to a value asked for (a place
    // out of the block, an unknown type): a reader that tolerates more may still find it.
    bool readable = false;
    // One per tag asked, in their order; none where the block lacks the tag, or for every tag
    // when the block is not readable.
    std::vector<std::optional<ExifValue>> values;
};

// The tags asked for, in the TIFF structure `tiff` holds (an Exif block, or a TIFF file): a
// walk from its header to its first directory and the Exif directory, reading only their
// entries and the values asked for. The first entry of a tag counts.
ExifTags readExifTags(ByteSource& tiff, std::span<const ExifTag> wanted);

}  // namespace tobrelk::platform
