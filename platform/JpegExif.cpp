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

JpegExif findJpegExif(const unsigned char* data, std::size_t size) {
    if (size < 2 || data[0] != kMarker || data[1] != kStartOfImage) return {};
    std::size_t position = 2;
    while (position < size) {
        if (data[position] != kMarker) return {};
        // A marker may follow any number of fill bytes.
        while (position < size && data[position] == kMarker) ++position;
        if (position >= size) return {};
        const unsigned char marker = data[position++];
        if (marker == kEndOfImage || marker == kStartOfScan) return {JpegExif::Found::None};
        if (standsAlone(marker)) continue;
        if (size - position < 2) return {};
        const std::size_t length = std::size_t{data[position]} << 8 | data[position + 1];
        if (length < 2 || length > size - position) return {};
        const unsigned char* body = data + position + 2;
        const std::size_t bodySize = length - 2;
        if (marker == kApp1 && bodySize >= kExifHeader.size() &&
            std::equal(kExifHeader.begin(), kExifHeader.end(), body)) {
            return {JpegExif::Found::Block,
                    {body + kExifHeader.size(), bodySize - kExifHeader.size()}};
        }
        position += length;
    }
    // The segments go on past the bytes at hand.
    return {};
}

}  // namespace tobrelk::platform
