#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Pictures.h"
#include "platform/ExifTags.h"

namespace tobrelk::platform {
namespace {

using testing::TiffField;

constexpr std::uint16_t kAscii = 2;
constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
const std::string kDate("2024:07:14 09:00:00\0", 20);

// The Make of the image's directory, its Orientation, the Exif directory's DateTimeOriginal and
// DateTimeDigitized.
constexpr ExifTag kAsked[] = {{ExifDirectory::Image, 0x010F},
                              {ExifDirectory::Image, 0x0112},
                              {ExifDirectory::Photo, 0x9003},
                              {ExifDirectory::Photo, 0x9004}};

// A SHORT's two bytes in the block's order.
std::string shortOf(std::uint16_t value, bool bigEndian) {
    const char high = static_cast<char>(value >> 8);
    const char low = static_cast<char>(value & 0xFF);
    return bigEndian ? std::string{high, low} : std::string{low, high};
}

class ExifTagsInOrder : public ::testing::TestWithParam<bool> {};

// Tags of both directories, texts and numbers, in either byte order; a tag the block lacks is
// none.
TEST_P(ExifTagsInOrder, AreReadFromBothDirectories) {
    const bool bigEndian = GetParam();
    const std::string block = testing::tiffBlock({{0x010F, kAscii, 6, std::string("Canon\0", 6)},
                                                  {0x0112, kShort, 1, shortOf(6, bigEndian)}},
                                                 {{0x9003, kAscii, 20, kDate}}, bigEndian);
    MemoryBytes bytes({reinterpret_cast<const unsigned char*>(block.data()), block.size()});
    const ExifTags tags = readExifTags(bytes, kAsked);
    ASSERT_TRUE(tags.readable);
    ASSERT_TRUE(tags.values[0] && tags.values[1] && tags.values[2]);
    EXPECT_EQ(tags.values[0]->text(), "Canon");
    EXPECT_EQ(tags.values[1]->number(), std::optional<std::uint32_t>(6));
    EXPECT_EQ(tags.values[1]->text(), "");
    EXPECT_EQ(tags.values[2]->text(), "2024:07:14 09:00:00");
    EXPECT_EQ(tags.values[3], std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ExifTags, ExifTagsInOrder, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "bigEndian" : "littleEndian");
});

struct Astray {
    const char* what;
    std::vector<TiffField> image;
    std::vector<TiffField> photo;
};

class ExifTagsAstray : public ::testing::TestWithParam<Astray> {};

// A structure the walk cannot follow to a value asked for, or one the library reads its own
// way, is not readable: the library is then asked.
TEST_P(ExifTagsAstray, AreNotReadable) {
    const std::string block = testing::tiffBlock(GetParam().image, GetParam().photo);
    MemoryBytes bytes({reinterpret_cast<const unsigned char*>(block.data()), block.size()});
    EXPECT_FALSE(readExifTags(bytes, kAsked).readable);
}

const TiffField kDateField{0x9003, kAscii, 20, kDate};

INSTANTIATE_TEST_SUITE_P(
    ExifTags, ExifTagsAstray,
    ::testing::Values(
        Astray{"valuePastTheEnd", {}, {{0x9003, kAscii, 20, kDate, 0xFFFF}}},
        Astray{"valueOnTheHeader", {}, {{0x9003, kAscii, 20, kDate, 0}}},
        Astray{"unknownType", {}, {{0x9003, 99, 20, kDate}}},
        Astray{"exifDirectoryPastTheEnd", {{0x8769, kLong, 1, std::string("\xFF\xFF\0\0", 4)}}, {}},
        Astray{
            "exifDirectoryIsTheImageOne", {{0x8769, kLong, 1, std::string("\x08\0\0\0", 4)}}, {}},
        Astray{"exifDirectoriesInAnArray", {{0x8769, kLong, 2, std::string(8, '\x08')}}, {}},
        Astray{"twoExifDirectories",
               {{0x8769, kLong, 1, std::string("\x08\0\0\0", 4)}},
               {kDateField}}),
    [](const auto& info) { return std::string(info.param.what); });

// A block without an Exif directory, or whose directories are empty, is read: the tags are none.
TEST(ExifTags, ABlockWithoutTheTagsIsReadAndHasNone) {
    for (const std::string& block :
         {testing::tiffBlock({{0x010F, kAscii, 4, std::string("Sony", 4)}}, {}),
          testing::tiffBlock({}, {})}) {
        MemoryBytes bytes({reinterpret_cast<const unsigned char*>(block.data()), block.size()});
        const ExifTags tags = readExifTags(bytes, kAsked);
        EXPECT_TRUE(tags.readable);
        EXPECT_EQ(tags.values[2], std::nullopt);
    }
}

}  // namespace
}  // namespace tobrelk::platform
