#include <cstdint>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "BytesRead.h"
#include "TempDirectory.h"
#include "platform/BoundedFile.h"

namespace tobrelk::platform {
namespace {

using testing::bytesReadByThisThread;
using testing::TempDirectory;

constexpr std::size_t kStartBytes = BoundedFile::kMostStartBytes;

std::string textOf(Bytes bytes) {
    return {bytes.begin(), bytes.end()};
}

// The reading of the kernel's count of bytes read counts itself: a few hundred bytes.
constexpr double kCountingBytes = 1024;

// 100 000 bytes, each the last digit of its offset.
std::string digits() {
    std::string text(100000, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('0' + i % 10);
    return text;
}

// The first read takes the file's start at once, 64 KB here; a small read beyond them takes a
// window of 4 KB, ending with the file near its end, and the last two windows serve the reads that
// follow, to and fro; a larger read takes what it asks, kept for the next. A read gives all the
// bytes asked or none, bytesUpTo as many as the file holds.
TEST(BoundedFile, ReadsTheStartAtOnceAndSmallReadsFromWhatWasRead) {
    TempDirectory directory;
    const std::string content = digits();
    directory.write("file", content);
    BoundedFile file(AT_FDCWD, directory.pathOf("file"), {1 << 20, 100}, kStartBytes);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.size(), 100000U);
    const struct {
        std::uint64_t offset;
        std::size_t length;
        std::int64_t bytesRead;
    } cases[] = {
        {10, 20, 65536},       {60000, 5536, 0}, {70000, 10, 4096},
        {99990, 10, 4096},     {70100, 100, 0},  {96000, 100, 0},
        {20000, 50000, 50000}, {99000, 100, 0},  {30000, 30000, 0},
    };
    for (const auto& [offset, length, bytesRead] : cases) {
        const std::int64_t before = bytesReadByThisThread();
        EXPECT_EQ(textOf(file.bytesAt(offset, length)), content.substr(offset, length)) << offset;
        EXPECT_NEAR(bytesReadByThisThread() - before, bytesRead, kCountingBytes) << offset;
    }
    EXPECT_EQ(textOf(file.bytesAt(99990, 100)), "");
    EXPECT_EQ(textOf(file.bytesUpTo(99990, 100)), content.substr(99990));
    EXPECT_EQ(textOf(file.bytesUpTo(100000, 10)), "");

    // A smaller start takes what it is given.
    BoundedFile smallStart(AT_FDCWD, directory.pathOf("file"), {1 << 20, 100}, 4096);
    const std::int64_t before = bytesReadByThisThread();
    EXPECT_EQ(textOf(smallStart.bytesAt(4000, 96)), content.substr(4000, 96));
    EXPECT_NEAR(bytesReadByThisThread() - before, 4096, kCountingBytes);
}

// The limits refuse a read they cannot answer, and every later one, those the bytes already
// read would answer included; no read takes more bytes than they leave.
TEST(BoundedFile, ReadsStayWithinTheLimits) {
    TempDirectory directory;
    const std::string content = digits();
    directory.write("file", content);

    BoundedFile fewBytes(AT_FDCWD, directory.pathOf("file"), {66000, 100}, kStartBytes);
    const std::int64_t before = bytesReadByThisThread();
    EXPECT_EQ(textOf(fewBytes.bytesAt(0, 10)), content.substr(0, 10));
    // Too few bytes left for a window: the read takes what it asks alone.
    EXPECT_EQ(textOf(fewBytes.bytesAt(70000, 10)), content.substr(70000, 10));
    EXPECT_NEAR(bytesReadByThisThread() - before, 65536 + 10, kCountingBytes);
    EXPECT_EQ(textOf(fewBytes.bytesAt(80000, 1000)), "");
    EXPECT_EQ(textOf(fewBytes.bytesAt(0, 10)), "");

    BoundedFile fewReads(AT_FDCWD, directory.pathOf("file"), {1 << 20, 2}, kStartBytes);
    EXPECT_EQ(textOf(fewReads.bytesAt(0, 10)), content.substr(0, 10));
    EXPECT_EQ(textOf(fewReads.bytesAt(10, 10)), content.substr(10, 10));
    EXPECT_EQ(textOf(fewReads.bytesAt(20, 10)), "");
}

// `stop` is asked before each read of the file, of 64 KB at most: once it answers true, the
// reading ends there, and nothing more is given, not even bytes already read.
TEST(BoundedFile, AStopEndsTheReadingBeforeTheNextRead) {
    TempDirectory directory;
    directory.write("film.jpg", "8BPS");
    directory.resize("film.jpg", 1LL << 40);
    int asked = 0;
    BoundedFile stopped(AT_FDCWD, directory.pathOf("film.jpg"), {1 << 30, 100}, kStartBytes,
                        [&asked] { return ++asked > 2; });
    EXPECT_EQ(textOf(stopped.bytesAt(0, 4)), "8BPS");
    EXPECT_EQ(stopped.bytesAt(0, 1 << 20).size(), 0U);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(textOf(stopped.bytesAt(0, 4)), "");
    EXPECT_EQ(asked, 3);

    int askedWithoutStop = 0;
    BoundedFile read(AT_FDCWD, directory.pathOf("film.jpg"), {1 << 30, 100}, kStartBytes,
                     [&askedWithoutStop] {
                         ++askedWithoutStop;
                         return false;
                     });
    EXPECT_EQ(read.bytesAt(0, 1 << 20).size(), 1U << 20);
    EXPECT_EQ(askedWithoutStop, 1 + 16);
}

// Only a regular file opens, relative to its directory: a directory, a FIFO (never waited on)
// or a missing name does not.
TEST(BoundedFile, OnlyARegularFileOpens) {
    TempDirectory directory;
    directory.makeDirectory("directory");
    directory.makeFifo("fifo");
    const int opened = open(directory.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const char* name : {"directory", "fifo", "missing"}) {
        EXPECT_FALSE(BoundedFile(opened, name, {1, 1}, kStartBytes).isOpen()) << name;
    }
    directory.write("file", "x");
    EXPECT_TRUE(BoundedFile(opened, "file", {1, 1}, kStartBytes).isOpen());
    close(opened);
}

}  // namespace
}  // namespace tobrelk::platform
