#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "BytesRead.h"
#include "Pictures.h"
#include "TempDirectory.h"
#include "platform/PhotoDates.h"

namespace tobrelk::platform {
namespace {

using testing::TempDirectory;

constexpr long long kTebibyte = 1LL << 40;
// The date every picture below is given, and the moment it stands for.
const testing::ExifDates kDates{"2024:07:14 09:00:00", "5", "+00:00", "2024:07:14 10:00:00"};
constexpr Moment kTaken = 1720947600LL * 1000000 + 500000;
constexpr Moment kDigitized = kTaken + 3600LL * 1000000 - 500000;

std::string bigEndian(std::uint32_t value, int bytes = 4) {
    std::string text;
    for (int i = bytes - 1; i >= 0; --i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}

std::string littleEndian(std::uint32_t value) {
    std::string text;
    for (int i = 0; i < 4; ++i) text += static_cast<char>((value >> (8 * i)) & 0xFF);
    return text;
}

std::string jpegSegment(unsigned char marker, const std::string& body) {
    return std::string{'\xFF', static_cast<char>(marker)} + bigEndian(body.size() + 2, 2) + body;
}

// A JPEG whose Exif segment comes after other segments of `before` bytes in all, then its
// picture data.
std::string jpegHolding(const std::string& block, std::size_t before = 0) {
    std::string jpeg = "\xFF\xD8" + jpegSegment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
    for (std::size_t put = 0; put < before; put += 60000) {
        jpeg += jpegSegment(0xE2, std::string(60000, 'i'));
    }
    return jpeg + jpegSegment(0xE1, std::string("Exif\0\0", 6) + block) +
           jpegSegment(0xDA, "scan") + std::string(300000, 'p') + "\xFF\xD9";
}

std::string pngChunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + "crc!";
}

// A PNG with its eXIf chunk after its picture data, where PNG allows it too.
std::string pngHolding(const std::string& block) {
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", std::string(13, '\1')) +
           pngChunk("IDAT", std::string(300000, 'p')) + pngChunk("eXIf", block) +
           pngChunk("IEND", "");
}

// A WebP with its EXIF chunk after the picture's, of an odd length, padded; with an Exif
// header before the block where `header` is set, as some programs write it.
std::string webpHolding(const std::string& block, bool header) {
    const std::string exif = (header ? std::string("Exif\0\0", 6) : "") + block;
    const std::string chunks = "VP8 " + littleEndian(300001) + std::string(300002, 'p') + "EXIF" +
                               littleEndian(static_cast<std::uint32_t>(exif.size())) + exif;
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(chunks.size() + 4)) + "WEBP" + chunks;
}

// A Fujifilm raw photo: its header gives the place of a JPEG preview, which holds the Exif
// block; the raw data follow.
std::string rafHolding(const std::string& block) {
    const std::string preview = jpegHolding(block);
    std::string raf = "FUJIFILMCCD-RAW 0201FF129502";
    raf.resize(84, '\0');
    raf += bigEndian(100) + bigEndian(static_cast<std::uint32_t>(preview.size()));
    raf.resize(100, '\0');
    return raf + preview + std::string(300000, 'r');
}

// The block with its DateTimeOriginal's value placed far past its end.
std::string withOriginalDateAstray(std::string block) {
    // The Exif directory starts at 26; its first entry, the date's, gives its place at 36.
    block.replace(36, 4, littleEndian(0x7FFF0000));
    return block;
}

struct Kind {
    const char* what;
    std::string bytes;
    Moment taken;
};

class PhotoDatesOfKind : public ::testing::TestWithParam<Kind> {};

// Each kind of picture gives its date from its Exif block, found by its parts' headers beyond
// the first read and past its picture data; a value the walk cannot reach is left to the
// library, which gives the date after it.
TEST_P(PhotoDatesOfKind, GivesTheDateOfItsExifBlock) {
    TempDirectory directory;
    directory.write("photo", GetParam().bytes);
    const auto date = readPhotoDate(directory.pathOf("photo"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->taken, std::optional<Moment>(GetParam().taken));
}

INSTANTIATE_TEST_SUITE_P(
    PhotoDates, PhotoDatesOfKind,
    ::testing::Values(
        Kind{"jpeg", jpegHolding(testing::exifBlock(kDates)), kTaken},
        Kind{"jpegWithSegmentsPastTheFirstRead", jpegHolding(testing::exifBlock(kDates), 200000),
             kTaken},
        Kind{"tiffLittleEndian", testing::exifBlock(kDates) + std::string(300000, 'p'), kTaken},
        Kind{"tiffBigEndian", testing::exifBlock(kDates, true) + std::string(300000, 'p'), kTaken},
        Kind{"pngExifAfterThePicture", pngHolding(testing::exifBlock(kDates, true)), kTaken},
        Kind{"webp", webpHolding(testing::exifBlock(kDates), false), kTaken},
        Kind{"webpWithExifHeader", webpHolding(testing::exifBlock(kDates), true), kTaken},
        Kind{"fujifilmRaw", rafHolding(testing::exifBlock(kDates, true)), kTaken},
        Kind{"jpegWithADateAstray", jpegHolding(withOriginalDateAstray(testing::exifBlock(kDates))),
             kDigitized}),
    [](const auto& info) { return std::string(info.param.what); });

// A terabyte-long file whose start looks like a picture (a video or a disk image named
// .jpg; a sparse file here) is read a few megabytes at most and gives no date, whatever its
// parts claim.
TEST(PhotoDates, AHugeFileIsReadInPartOnly) {
    const std::string jfif = "\xFF\xD8" + jpegSegment(0xE0, "JFIF");
    std::string runOnSegments = "\xFF\xD8";
    for (int i = 0; i < 100; ++i) runOnSegments += jpegSegment(0xE2, std::string(65000, 'i'));
    const std::string tiffFar = "II*" + std::string(1, '\0') + littleEndian(0xFFFFFF00);
    const std::string pngLongChunk = "\x89PNG\r\n\x1A\n" + bigEndian(0x7FFFFFFF) + "zTXt";
    const std::string webpLongChunk =
        "RIFF" + littleEndian(0xFFFFFFF0) + "WEBPVP8 " + littleEndian(0xFFFFFFE0);
    TempDirectory directory;
    for (const auto& [what, start] : {std::pair{"jpegStart", jfif},
                                      {"jpegSegmentsRunningOn", runOnSegments},
                                      {"tiffDirectoryFar", tiffFar},
                                      {"pngLongChunk", pngLongChunk},
                                      {"webpLongChunk", webpLongChunk},
                                      {"photoshopStart", std::string("8BPS\0\1")}}) {
        directory.write("film.jpg", start);
        directory.resize("film.jpg", kTebibyte);
        const std::int64_t before = testing::bytesReadByThisThread();
        const auto date = readPhotoDate(directory.pathOf("film.jpg"));
        const std::int64_t read = testing::bytesReadByThisThread() - before;
        ASSERT_TRUE(date) << what;
        EXPECT_EQ(date->taken, std::nullopt) << what;
        EXPECT_LE(read, 5LL << 20) << what;
        EXPECT_GT(read, 0) << what;
    }
}

// Pictures longer than the start read at once: a JPEG's date comes from that start, a PNG's
// from the library reading the whole file.
TEST(PhotoDates, PicturesLongerThanTheirStartAreReadWhole) {
    TempDirectory directory;
    for (const char* format : {"JPG", "PNG"}) {
        const std::string photo = directory.pathOf(std::string("long.") + format);
        testing::writePicture(photo, format, {"2024:07:14 09:00:00", "", "+00:00", ""});
        // Bytes after the picture's end, which readers leave alone.
        std::ofstream(photo, std::ios::binary | std::ios::app) << std::string(200000, '\0');
        const auto date = readPhotoDate(photo);
        ASSERT_TRUE(date) << format;
        EXPECT_EQ(date->taken, std::optional<Moment>(1720947600LL * 1000000)) << format;
    }
}

// A date without an offset is the local time it says, summer time or not, on either side of
// the changes of the clock, as the C library's own conversion has it, in each time zone set in
// turn, again when asked again.
TEST(PhotoDates, ADateWithoutOffsetIsLocalTime) {
    const char* zoneBefore = std::getenv("TZ");
    const std::optional<std::string> kept =
        zoneBefore ? std::optional<std::string>(zoneBefore) : std::nullopt;
    for (const char* zone : {"Europe/Paris", "America/New_York", "Europe/Paris", "UTC"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const char* date :
             {"2024:01:15 12:00:00", "2024:07:15 12:00:00", "2024:03:31 01:59:59",
              "2024:03:31 03:00:00", "2024:10:27 01:59:59", "2024:10:27 03:00:00",
              "2024:03:10 01:59:59", "2024:03:10 03:00:00", "2024:11:03 00:59:59",
              "2024:11:03 02:00:00", "2024:07:15 12:00:00"}) {
            std::tm fields{};
            ASSERT_TRUE(strptime(date, "%Y:%m:%d %H:%M:%S", &fields));
            fields.tm_isdst = -1;
            EXPECT_EQ(exifMoment(date, "", ""), std::optional<Moment>(mktime(&fields) * 1000000LL))
                << zone << " " << date;
        }
    }
    if (kept) {
        setenv("TZ", kept->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// Dates of any length of month or minute count on past their end, as the C library's timegm
// has them, from year 1 to 9999.
TEST(PhotoDates, ADateWithAnOffsetCountsAsTimegmDoes) {
    for (const char* date : {"0001:01:01 00:00:00", "1969:12:31 23:59:59", "1970:01:01 00:00:00",
                             "2000:02:29 12:00:00", "2023:02:31 08:00:00", "2024:02:30 08:00:00",
                             "2016:12:31 23:59:60", "2100:03:01 00:00:00", "9999:12:31 23:59:59"}) {
        std::tm fields{};
        ASSERT_TRUE(strptime(date, "%Y:%m:%d %H:%M:%S", &fields));
        // strptime refuses a day past its month's end, which cameras may still write.
        fields.tm_mday = std::stoi(std::string(date + 8, 2));
        fields.tm_sec = std::stoi(std::string(date + 17, 2));
        EXPECT_EQ(exifMoment(date, "", "-01:30"),
                  std::optional<Moment>((timegm(&fields) + 5400) * 1000000LL))
            << date;
    }
}

}  // namespace
}  // namespace tobrelk::platform
