/*
 * Locates the Exif block of a JPEG by hopping from marker to marker. The length a segment declares
 * carries the position over it, so its body is skipped unread, but for the six bytes that tell
 * whether an APP1 segment is Exif. The walk ends at the first such header, at the picture data or
 * the image's end, or at bytes that break the pattern.
 */
#include "JpegExif.h"

#include <algorithm>
#include <array>

namespace tobrelk::platform {
namespace {

constexpr unsigned char kMarker = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kApp1 = 0xE1;
constexpr std::array<unsigned char, 6> kExifHeader{'E', 'x', 'i', 'f', 0, 0};

// Markers that stand alone, without a length: TEM and the restart markers.
bool standsAlone(unsigned char marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

ExifPlace findJpegExif(ByteSource& jpeg) {
    const Bytes start = jpeg.bytesAt(0, 2);
    if (start.empty() || start[0] != kMarker || start[1] != kStartOfImage) return {};
    std::uint64_t position = 2;
    for (;;) {
        Bytes byte = jpeg.bytesAt(position, 1);
        if (byte.empty() || byte[0] != kMarker) return {};
        // A marker may follow any number of fill bytes.
        while (!byte.empty() && byte[0] == kMarker) byte = jpeg.bytesAt(++position, 1);
        if (byte.empty()) return {};
        const unsigned char marker = byte[0];
        ++position;
        if (marker == kEndOfImage || marker == kStartOfScan) return {ExifPlace::Kind::None};
        if (standsAlone(marker)) continue;
        const Bytes lengthBytes = jpeg.bytesAt(position, 2);
        if (lengthBytes.empty()) return {};
        const std::size_t length = std::size_t{lengthBytes[0]} << 8 | lengthBytes[1];
        // The length is big-endian and counts its own two bytes: 0x01 0x2C is 300, leaving a body
        // of 298. Below 2, the body's size would wrap around.
        if (length < 2 || jpeg.size() - position < length) return {};
        const std::uint64_t body = position + 2;
        const std::size_t bodySize = length - 2;
        if (marker == kApp1 && bodySize >= kExifHeader.size()) {
            const Bytes header = jpeg.bytesAt(body, kExifHeader.size());
            if (header.empty()) return {};
            if (std::equal(kExifHeader.begin(), kExifHeader.end(), header.begin())) {
                return {ExifPlace::Kind::Tiff, body + kExifHeader.size(),
                        bodySize - kExifHeader.size()};
            }
        }
        // The position still stands at the length field: from 4, a length of 16 leads to the next
        // marker at 20.
        position += length;
    }
}

}  // namespace tobrelk::platform
