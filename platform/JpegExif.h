#pragma once

#include <cstddef>
#include <span>

namespace tobrelk::platform {

// What the start of a file tells of its Exif block as a JPEG holds it.
struct JpegExif {
    enum class Found {
        // `block` is the Exif block, from its TIFF header on.
        Block,
        // The picture data or the image's end comes first: the JPEG has none.
        None,
        // The bytes are no JPEG, or end before its picture data: only the library can tell.
        Unknown,
    };
    Found found = Found::Unknown;
    std::span<const unsigned char> block{};
};

// The first APP1 segment that opens with "Exif\0\0" among the segments of the JPEG whose first
// `size` bytes are at `data`. A walk over the segments' lengths: the library's own reading of a
// JPEG goes byte by byte through every segment and copies each, which costs a sort of 100 000
// photos more than the reading of their files does.
JpegExif findJpegExif(const unsigned char* data, std::size_t size);

}  // namespace tobrelk::platform
