/*
 * Checks what PosixFileSystem answers about a single name: whether it can be written, and how many
 * bytes it holds. Each access case puts something under "f" in a fresh directory and hands back
 * whatever must stay alive until testWriteAccess has answered. Further tests check that the trial
 * leaves the file as it was and that fileSize fails where no regular file is. The names are
 * relative, so each test first changes into its own directory.
 */
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "HeldLock.h"
#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

using testing::HeldLock;
using testing::TempDirectory;

// Whatever a case keeps alive (a lock, a socket) while the name is tested.
using Holder = std::shared_ptr<void>;

Holder boundSocket(const TempDirectory& dir, const std::string& name) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = dir.pathOf(name);
    // The address was zeroed and one byte is left over, so the path ends in a zero byte; it must
    // fit in sun_path for the socket to appear under `name`.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A shared_ptr given a deleter runs it even for a null pointer, so the descriptor is closed
    // when the last copy goes. Closing does not remove the socket's name from the directory.
    return Holder(nullptr, [fd](void*) { close(fd); });
}

// Locks of these kinds belong to an open file, not to the process, so one held here stands in the
// way of a trial made by this same program through another descriptor.
Holder lockedBy(const TempDirectory& dir, HeldLock::Kind kind) {
    dir.write("f", "abc");
    return std::make_shared<HeldLock>(dir.pathOf("f"), kind);
}

struct AccessCase {
    const char* label;
    // Puts something under the name "f".
    std::function<Holder(const TempDirectory&)> prepare;
    // NotFound covers a missing name and also anything that is not a regular file once links are
    // followed; Refused means that a regular file is there but cannot be written now.
    WriteAccess expected;
};

void PrintTo(const AccessCase& accessCase, std::ostream* out) {
    *out << accessCase.label;
}

class WriteAccessTest : public ::testing::TestWithParam<AccessCase> {};

TEST_P(WriteAccessTest, JudgesTheNameWithoutChangingTheDirectory) {
    TempDirectory dir;
    // Declared after `dir`, so the lock or socket is let go before the directory object is
    // destroyed.
    const Holder held = GetParam().prepare(dir);
    // In the Missing case, a trial that opened "f" with permission to create it would leave a new
    // name behind and fail the comparison.
    const auto before = dir.names();
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    PosixFileSystem fileSystem;
    EXPECT_EQ(fileSystem.testWriteAccess("f"), GetParam().expected);
    EXPECT_EQ(dir.names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WriteAccessTest,
    ::testing::Values(
        AccessCase{"WritableFile",
                   [](const TempDirectory& dir) {
                       dir.write("f", "abc");
                       return Holder();
                   },
                   WriteAccess::Granted},
        AccessCase{"LinkToAFile",
                   [](const TempDirectory& dir) {
                       dir.write("target");
                       EXPECT_EQ(symlink("target", dir.pathOf("f").c_str()), 0);
                       return Holder();
                   },
                   WriteAccess::Granted},
        AccessCase{"Missing", [](const TempDirectory&) { return Holder(); }, WriteAccess::NotFound},
        AccessCase{"DanglingLink",
                   [](const TempDirectory& dir) {
                       EXPECT_EQ(symlink("target", dir.pathOf("f").c_str()), 0);
                       return Holder();
                   },
                   WriteAccess::NotFound},
        AccessCase{"Directory",
                   [](const TempDirectory& dir) {
                       dir.makeDirectory("f");
                       return Holder();
                   },
                   WriteAccess::NotFound},
        AccessCase{"Fifo",
                   [](const TempDirectory& dir) {
                       // Nothing reads this FIFO, and a plain open for writing would wait for a
                       // reader, so the trial has to answer without waiting.
                       dir.makeFifo("f");
                       return Holder();
                   },
                   WriteAccess::NotFound},
        AccessCase{"Socket", [](const TempDirectory& dir) { return boundSocket(dir, "f"); },
                   WriteAccess::NotFound},
        AccessCase{"NoWriteBits",
                   [](const TempDirectory& dir) {
                       dir.write("f", "abc");
                       dir.makeReadOnly("f");
                       return Holder();
                   },
                   WriteAccess::Refused},
        AccessCase{"Flocked",
                   [](const TempDirectory& dir) { return lockedBy(dir, HeldLock::Kind::Flock); },
                   WriteAccess::Refused},
        AccessCase{"RecordLocked",
                   [](const TempDirectory& dir) {
                       return lockedBy(dir, HeldLock::Kind::OpenFileDescription);
                   },
                   WriteAccess::Refused}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(WriteAccess, LeavesTheFileAsItWas) {
    TempDirectory dir;
    dir.write("f", "abc");
    // A time far in the past makes any write visible: a file just made could be written again
    // within the same second, and only seconds are compared.
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.pathOf("f").c_str(), past, 0), 0);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    PosixFileSystem fileSystem;
    ASSERT_EQ(fileSystem.testWriteAccess("f"), WriteAccess::Granted);
    struct stat status {};
    ASSERT_EQ(stat("f", &status), 0);
    EXPECT_EQ(status.st_mtim.tv_sec, 1000000000);
    EXPECT_EQ(dir.read("f"), "abc");
    // The trial lock went with the test's own descriptor.
    EXPECT_NO_THROW(HeldLock("f", HeldLock::Kind::Flock));
}

TEST(FileSize, CountsEveryByteBeyondThirtyTwoBits) {
    TempDirectory dir;
    dir.write("empty");
    dir.write("some", std::string(1234, 'x'));
    dir.write("sparse");
    // 3 << 30 is 3221225472, more than a signed 32-bit number holds (2147483647), hence the LL
    // here as well.
    dir.resize("sparse", 3LL << 30);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    PosixFileSystem fileSystem;
    EXPECT_EQ(fileSystem.fileSize("empty"), 0);
    EXPECT_EQ(fileSystem.fileSize("some"), 1234);
    EXPECT_EQ(fileSystem.fileSize("sparse"), 3221225472);
}

TEST(FileSize, FailsWithTheNameWhenNoRegularFileIsThere) {
    TempDirectory dir;
    dir.makeFifo("pipe");
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    PosixFileSystem fileSystem;
    // A FIFO exists and has a status of its own, yet it must fail with ENOENT just as the missing
    // name does, not pass as an empty file.
    for (const char* name : {"missing", "pipe"}) {
        try {
            fileSystem.fileSize(name);
            ADD_FAILURE() << name;
        } catch (const FileSystemError& error) {
            EXPECT_EQ(error.error().number(), ENOENT) << name;
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tobrelk::platform
