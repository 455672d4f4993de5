/*
 * Builds short JPEG byte strings in memory and checks what findJpegExif says of each: where the
 * Exif block lies, that there is none, or that it cannot tell. The helpers join marker segments,
 * and one parameterized test walks each case's bytes, reading a block that was found back through
 * its offset and size.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/JpegExif.h"

namespace tobrelk::platform {
namespace {

using Bytes = std::vector<unsigned char>;

// A segment with its marker, its length and `body`.
Bytes segment(unsigned char marker, const std::string& body) {
    // The length counts its own two bytes but not the marker's: a body of 9 bytes gives 11,
    // written 00 0B.
    const std::size_t length = body.size() + 2;
    Bytes bytes{0xFF, marker, static_cast<unsigned char>(length >> 8),
                static_cast<unsigned char>(length & 0xFF)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

const Bytes kStart{0xFF, 0xD8};
// The explicit 9 keeps the two zero bytes, where a plain C string would end.
const std::string kExif("Exif\0\0MM*", 9);
const Bytes kScan = segment(0xDA, "scan");

struct Case {
    const char* what;
    Bytes bytes;
    ExifPlace::Kind found;
};

class JpegExifCase : public ::testing::TestWithParam<Case> {};

// The walk finds the Exif block past other segments, fill bytes and lone markers, says there is
// none once the picture data starts, and leaves to the library whatever it cannot be sure of.
TEST_P(JpegExifCase, FindsTheExifSegmentOrSaysWhyNot) {
    MemoryBytes bytes(GetParam().bytes);
    const ExifPlace exif = findJpegExif(bytes);
    EXPECT_EQ(exif.kind, GetParam().found);
    if (exif.kind == ExifPlace::Kind::Tiff) {
        // The place must leave out the six-byte Exif header: in afterApp0 the block starts at 2 +
        // 8 + 4 + 6 = 20 and is 3 bytes long.
        const auto block = bytes.bytesAt(exif.offset, exif.size);
        EXPECT_EQ(std::string(block.begin(), block.end()), "MM*");
    }
}

// endOfImageFirst has a whole Exif segment after the end marker, so None shows that the walk
// stopped there. segmentLongerThanTheBytes claims 0x4000 = 16384 bytes where six follow.
INSTANTIATE_TEST_SUITE_P(
    JpegExif, JpegExifCase,
    ::testing::Values(
        Case{"afterApp0", joined({kStart, segment(0xE0, "JFIF"), segment(0xE1, kExif), kScan}),
             ExifPlace::Kind::Tiff},
        Case{"afterFillBytesAndARestartMarker",
             joined({kStart, {0xFF, 0xD0, 0xFF, 0xFF}, segment(0xE1, kExif)}),
             ExifPlace::Kind::Tiff},
        Case{"xmpInApp1ThenPictureData",
             joined({kStart, segment(0xE1, "http://ns.adobe.com/xap/1.0/"), kScan}),
             ExifPlace::Kind::None},
        Case{"endOfImageFirst", joined({kStart, {0xFF, 0xD9}, segment(0xE1, kExif)}),
             ExifPlace::Kind::None},
        Case{"segmentLongerThanTheBytes",
             joined({kStart, {0xFF, 0xE1, 0x40, 0x00}, {'E', 'x', 'i', 'f', 0, 0}}),
             ExifPlace::Kind::Unknown},
        Case{"lengthShorterThanItself", joined({kStart, {0xFF, 0xE0, 0x00, 0x01}, kScan}),
             ExifPlace::Kind::Unknown},
        Case{"bytesEndBetweenSegments", joined({kStart, segment(0xE0, "JFIF")}),
             ExifPlace::Kind::Unknown},
        Case{"noMarkerWhereOneBelongs", joined({kStart, {0x00}, segment(0xE1, kExif)}),
             ExifPlace::Kind::Unknown},
        Case{"png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, ExifPlace::Kind::Unknown}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tobrelk::platform
