#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Pictures.h"
#include "TempDirectory.h"
#include "platform/ByteSource.h"
#include "platform/FileSystem.h"
#include "platform/PhotoFacts.h"

namespace tobrelk::platform {
namespace {

using testing::TempDirectory;
using testing::TiffField;

const std::map<std::string, std::string> kCamera = {
    {"Exif.Photo.DateTimeOriginal", "2026:07:14 12:03:55"},
    {"Exif.Image.Make", "Canon"},
    {"Exif.Image.Model", "Canon EOS 80D "},
    {"Exif.Photo.LensModel", "EF-S18-135mm f/3.5-5.6 IS USM"},
    {"Exif.Photo.PixelXDimension", "6000"},
    {"Exif.Photo.PixelYDimension", "4000"},
    {"Exif.Image.Orientation", "6"},
};
const PhotoFacts kCameraFacts{ClockTime{2026, 7, 14, 12, 3, 55},
                              "Canon",
                              "Canon EOS 80D",
                              "EF-S18-135mm f/3.5-5.6 IS USM",
                              6000,
                              4000,
                              6};

struct PictureCase {
    std::string name;
    std::optional<PhotoFacts> facts;
};

// Each fact from a JPEG (walked) and a PNG (its Exif as text, which the library decodes); a
// picture without Exif data and a damaged one hold none; a FIFO named like a photo is never
// waited on.
TEST(PhotoFacts, PicturesGiveEachFactTheyHold) {
    TempDirectory directory;
    testing::writeTaggedPicture(directory.pathOf("camera.jpg"), "JPG", kCamera);
    testing::writeTaggedPicture(directory.pathOf("camera.png"), "PNG", kCamera);
    testing::writePicture(directory.pathOf("plain.jpg"), "JPG");
    testing::writeTaggedPicture(directory.pathOf("cut.jpg"), "JPG", kCamera);
    directory.write("cut.jpg", directory.read("cut.jpg").substr(0, 30));
    directory.makeFifo("pipe.jpg");
    const std::vector<PictureCase> cases = {
        {"camera.jpg", kCameraFacts}, {"camera.png", kCameraFacts}, {"plain.jpg", PhotoFacts{}},
        {"cut.jpg", PhotoFacts{}},    {"pipe.jpg", std::nullopt},
    };
    for (const PictureCase& picture : cases) {
        EXPECT_EQ(readPhotoFacts(kCurrentDirectory, directory.pathOf(picture.name)), picture.facts)
            << picture.name;
    }
}

// Without DateTimeOriginal, the date digitized, then the image's DateTime; the image's own
// dimensions where the Exif directory gives none, in either byte order; a blank text and an
// orientation Exif does not number are none.
TEST(PhotoFacts, DatesAndDimensionsFallBackInTurn) {
    const auto text = [](std::uint16_t tag, const std::string& value) {
        return TiffField{tag, 2, static_cast<std::uint32_t>(value.size() + 1), value + '\0'};
    };
    for (const bool bigEndian : {false, true}) {
        const auto shortOf = [bigEndian](std::uint16_t tag, std::uint16_t value) {
            std::string bytes = bigEndian ? std::string{char(value >> 8), char(value & 0xFF)}
                                          : std::string{char(value & 0xFF), char(value >> 8)};
            return TiffField{tag, 3, 1, bytes};
        };
        const std::string digitized = testing::tiffBlock(
            {text(0x0132, "2020:01:01 00:00:00"), shortOf(0x0100, 640), shortOf(0x0101, 480),
             shortOf(0x0112, 9), text(0x010F, "   ")},
            {text(0x9003, "    :  :     :  :  "), text(0x9004, "2021:02:03 04:05:06")}, bigEndian);
        const std::string imageDate = testing::tiffBlock({text(0x0132, "2020:01:01 00:00:00")},
                                                         {text(0x9003, "")}, bigEndian);
        const auto factsOf = [](const std::string& block) {
            MemoryBytes bytes({reinterpret_cast<const unsigned char*>(block.data()), block.size()});
            return readPhotoFacts(bytes);
        };
        PhotoFacts expected;
        expected.taken = ClockTime{2021, 2, 3, 4, 5, 6};
        expected.width = 640;
        expected.height = 480;
        EXPECT_EQ(factsOf(digitized), expected) << bigEndian;
        EXPECT_EQ(factsOf(imageDate).taken, (ClockTime{2020, 1, 1, 0, 0, 0})) << bigEndian;
    }
}

}  // namespace
}  // namespace tobrelk::platform
