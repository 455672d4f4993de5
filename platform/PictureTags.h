#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "BoundedFile.h"
#include "ByteSource.h"
#include "ExifTags.h"

namespace tobrelk::platform {

// The most of a file handed to the library, in memory: never the file itself, which the
// library may read to its end.
inline constexpr std::uint64_t kLibraryBytes = 1024 * 1024;
// Read at once: a JPEG's Exif segment, at most 64 KB, comes at or near its start.
inline constexpr std::size_t kPictureStartBytes = BoundedFile::kMostStartBytes;
// The most read of one picture, whatever it holds: a few megabytes, and a walk of a million
// parts.
inline constexpr ReadLimits kPictureLimits{4 * kLibraryBytes, 1024 * 1024};

// The values of the tags asked for, one per tag in their order, in the Exif data of the picture
// `file` holds: walked to where findExif finds them, the library decoding what no walk reads
// (Exiv2). None where the picture lacks a tag or holds no Exif data. Throws what the library
// throws of a damaged picture.
std::vector<std::optional<ExifValue>> readPictureTags(ByteSource& file,
                                                      std::span<const ExifTag> wanted);

}  // namespace tobrelk::platform
