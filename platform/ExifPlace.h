#pragma once

#include <cstdint>

#include "ByteSource.h"

namespace tobrelk::platform {

// Where a picture file holds its Exif data, found by reading the headers of its parts alone.
struct ExifPlace {
    enum class Kind {
        // The TIFF structure of the `size` bytes at `offset`: a JPEG's or a WebP's Exif block, a
        // PNG's eXIf chunk, a TIFF file (a raw photo of most cameras) whole.
        Tiff,
        // The PNG text chunk of the `size` bytes at `offset`, whole: Exif data written as text,
        // compressed or not, which the library decodes.
        PngText,
        // No walk here reads the file, or one went astray: only the library can tell, from the
        // file's first bytes.
        Unknown,
        // The picture holds no Exif data where a reader looks for it.
        None,
    };
    Kind kind = Kind::Unknown;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// Where the picture `file` holds looks for its Exif data: JPEG, TIFF, PNG, WebP and Fujifilm's
// raw photos (a JPEG inside) by their own walks.
ExifPlace findExif(ByteSource& file);

}  // namespace tobrelk::platform
