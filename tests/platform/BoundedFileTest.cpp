#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "platform/BoundedFile.h"

namespace tobrelk::platform {
namespace {

using testing::TempDirectory;

// The bytes a read gave, as text.
std::string readText(BoundedFile& file, std::int64_t offset, std::size_t length) {
    const auto bytes = file.read(offset, length);
    return {bytes.begin(), bytes.end()};
}

// 100 000 bytes, each the last digit of its offset.
std::string digits() {
    std::string text(100000, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('0' + i % 10);
    return text;
}

// Reads give the file's bytes, fewer where it ends; the limits cut a read short and refuse
// every later one, while small reads near an earlier one cost no bytes.
TEST(BoundedFile, ReadsStayWithinTheLimits) {
    TempDirectory directory;
    const std::string content = digits();
    directory.write("file", content);

    BoundedFile wide(AT_FDCWD, directory.pathOf("file"), {1 << 20, 100});
    ASSERT_TRUE(wide.isOpen());
    EXPECT_EQ(wide.size(), 100000);
    EXPECT_EQ(readText(wide, 99990, 100), content.substr(99990));
    EXPECT_EQ(readText(wide, 100000, 10), "");
    EXPECT_EQ(readText(wide, 20000, 50000), content.substr(20000, 50000));
    EXPECT_FALSE(wide.limitsReached());

    // The first small read takes 4 KB: the next ones within them cost nothing more.
    BoundedFile fewBytes(AT_FDCWD, directory.pathOf("file"), {10000, 100});
    EXPECT_EQ(readText(fewBytes, 0, 10), content.substr(0, 10));
    EXPECT_EQ(readText(fewBytes, 4000, 96), content.substr(4000, 96));
    EXPECT_EQ(readText(fewBytes, 5000, 8000), content.substr(5000, 10000 - 4096));
    EXPECT_TRUE(fewBytes.limitsReached());
    EXPECT_EQ(readText(fewBytes, 0, 10), "");

    BoundedFile fewReads(AT_FDCWD, directory.pathOf("file"), {1 << 20, 2});
    EXPECT_EQ(readText(fewReads, 0, 10), content.substr(0, 10));
    EXPECT_EQ(readText(fewReads, 10, 10), content.substr(10, 10));
    EXPECT_EQ(readText(fewReads, 20, 10), "");
    EXPECT_TRUE(fewReads.limitsReached());
}

// Only a regular file opens: a directory, a FIFO (never waited on) or a missing name does not.
TEST(BoundedFile, OnlyARegularFileOpens) {
    TempDirectory directory;
    directory.makeDirectory("directory");
    directory.makeFifo("fifo");
    const int opened = open(directory.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const char* name : {"directory", "fifo", "missing"}) {
        EXPECT_FALSE(BoundedFile(opened, name, {1, 1}).isOpen()) << name;
    }
    directory.write("file", "x");
    EXPECT_TRUE(BoundedFile(opened, "file", {1, 1}).isOpen());
    close(opened);
}

}  // namespace
}  // namespace tobrelk::platform
