#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <future>
#include <optional>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Pictures.h"
#include "TempDirectory.h"
#include "platform/PhotoDates.h"

namespace tobrelk::platform {
namespace {

using testing::TempDirectory;

// A FIFO named like a photo holds no date and is never waited on, though no program writes to
// it.
TEST(PhotoDates, AFifoNamedLikeAPhotoIsNotWaitedOn) {
    TempDirectory directory;
    const std::string fifo = directory.pathOf("photo.jpg");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, [&fifo] { return readPhotoDate(fifo); });
    const bool answered = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A reading that waits is let go by a writer, so that the test fails rather than hangs.
    if (!answered) close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    EXPECT_TRUE(answered);
    EXPECT_EQ(reading.get(), std::nullopt);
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
// the changes of the clock, as the C library's own conversion has it.
TEST(PhotoDates, ADateWithoutOffsetIsLocalTime) {
    const char* zoneBefore = std::getenv("TZ");
    const std::optional<std::string> kept =
        zoneBefore ? std::optional<std::string>(zoneBefore) : std::nullopt;
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    for (const char* date : {"2024:01:15 12:00:00", "2024:07:15 12:00:00", "2024:03:31 01:59:59",
                             "2024:03:31 03:00:00", "2024:10:27 01:59:59", "2024:10:27 03:00:00"}) {
        std::tm fields{};
        ASSERT_TRUE(strptime(date, "%Y:%m:%d %H:%M:%S", &fields));
        fields.tm_isdst = -1;
        EXPECT_EQ(exifMoment(date, "", ""), std::optional<Moment>(mktime(&fields) * 1000000LL))
            << date;
    }
    if (kept) {
        setenv("TZ", kept->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace tobrelk::platform
