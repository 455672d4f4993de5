#include <chrono>
#include <functional>
#include <future>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/AudioTags.h"
#include "platform/PhotoDates.h"

namespace tobrelk::platform {
namespace {

using testing::TempDirectory;

// A reader of a file's metadata as the program has them, each through a BoundedFile: whether
// the file opened, and whether it gave no value.
struct Reading {
    bool opened = false;
    bool empty = false;
};

struct Reader {
    const char* what;
    // A name its files carry, and the start of a file it reads on and on.
    const char* name;
    std::string endlessStart;
    std::function<Reading(const std::string& path, const StopAsked& stop)> read;
};

const Reader kReaders[] = {
    {"photoDates", "film.jpg", "8BPS",
     [](const std::string& path, const StopAsked& stop) {
         const auto date = readPhotoDate(path, stop);
         return Reading{date.has_value(), date && !date->taken};
     }},
    // An ID3v2 tag of 10 MB, which the library reads whole.
    {"audioTags", "song.mp3", std::string("ID3\x04\x00\x00\x05\x00\x00\x00", 10),
     [](const std::string& path, const StopAsked& stop) {
         const auto tags = readAudioTags(AT_FDCWD, path, stop);
         return Reading{tags.has_value(), tags == AudioTags{}};
     }},
};

class MetadataReaders : public ::testing::TestWithParam<Reader> {};

// A FIFO named like the reader's files holds no value and is never waited on, though no
// program writes to it.
TEST_P(MetadataReaders, AFifoIsNotWaitedOn) {
    const Reader& reader = GetParam();
    TempDirectory directory;
    directory.makeFifo(reader.name);
    const std::string fifo = directory.pathOf(reader.name);
    auto reading = std::async(std::launch::async, [&] { return reader.read(fifo, {}); });
    const bool answered = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // A reading that waits is let go by a writer, so that the test fails rather than hangs.
    if (!answered) close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(reading.get().opened);
}

// A stop asked in the middle of a terabyte's reading ends it before its next read: no value,
// and `stop` is not asked again; unstopped, the reading asks it before each of many reads.
TEST_P(MetadataReaders, AStopEndsTheReadingBeforeTheNextRead) {
    const Reader& reader = GetParam();
    TempDirectory directory;
    directory.write(reader.name, reader.endlessStart);
    directory.resize(reader.name, 1LL << 40);
    int asked = 0;
    const Reading stopped =
        reader.read(directory.pathOf(reader.name), [&asked] { return ++asked > 2; });
    EXPECT_TRUE(stopped.opened);
    EXPECT_TRUE(stopped.empty);
    EXPECT_EQ(asked, 3);
    int askedWithoutStop = 0;
    reader.read(directory.pathOf(reader.name), [&askedWithoutStop] {
        ++askedWithoutStop;
        return false;
    });
    EXPECT_GT(askedWithoutStop, 3);
}

INSTANTIATE_TEST_SUITE_P(Readers, MetadataReaders, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tobrelk::platform
