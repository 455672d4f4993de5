#pragma once

#include "ByteSource.h"
#include "ExifPlace.h"

namespace tobrelk::platform {

// The first APP1 segment that opens with "Exif\0\0" among the segments of the JPEG `jpeg`
// holds: its Exif block, from its TIFF header on; None once the picture data or the image's end
// comes first; Unknown for bytes that are no JPEG, or end or go astray before its picture data.
// A walk over the segments' lengths, reading their headers alone: the library's own reading of
// a JPEG goes byte by byte through every segment and copies each, which costs a sort of 100 000
// photos more than the reading of their files does, and goes through the whole of a file that
// only starts like a JPEG.
ExifPlace findJpegExif(ByteSource& jpeg);

}  // namespace tobrelk::platform
