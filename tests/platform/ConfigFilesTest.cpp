/*
 * Exercises ConfigFiles on temporary directories: writing, reading, listing and removing by bare
 * name, and where configDirectory() puts the configuration. Failures come back as values to
 * compare, a SystemError holding an errno or a FileRefusal, and a default SystemError means
 * success. The last test changes the process's environment and puts it back.
 */
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/ConfigFiles.h"

namespace tobrelk::platform {
namespace {

using Names = std::vector<std::string>;

unsigned modeOf(const std::string& path) {
    struct stat status {};
    // lstat describes a link itself, not its target. The 0 of a failure matches none of the modes
    // expected below.
    if (lstat(path.c_str(), &status) != 0) return 0;
    // Drops the file type bits: 0100600 becomes 0600.
    return status.st_mode & 07777;
}

TEST(ConfigFiles, WritesWholeFilesInDirectoriesItMakes) {
    testing::TempDirectory home;
    const ConfigFiles files(home.pathOf("a/b"));
    EXPECT_EQ(files.write("one.json", "first"), SystemError());
    EXPECT_EQ(home.read("a/b/one.json"), "first");
    // Neither level existed before the write, so both modes are those the write gave.
    EXPECT_EQ(modeOf(home.pathOf("a")), 0700u);
    EXPECT_EQ(modeOf(home.pathOf("a/b")), 0700u);
    EXPECT_EQ(modeOf(home.pathOf("a/b/one.json")), 0600u);
    EXPECT_EQ(files.write("one.json", "second"), SystemError());
    const FileReading reading = files.read("one.json", 100);
    EXPECT_TRUE(reading.read());
    EXPECT_EQ(reading.bytes, "second");
    // Nothing is left beside it, hidden or not.
    Names inside;
    // The iterator skips only "." and "..", so a hidden leftover would show up here.
    for (const auto& entry : std::filesystem::directory_iterator(home.pathOf("a/b"))) {
        inside.push_back(entry.path().filename());
    }
    EXPECT_EQ(inside, Names{"one.json"});
    EXPECT_EQ(files.remove("one.json"), SystemError());
    // Removing a file already gone succeeds too, while reading it gives ENOENT.
    EXPECT_EQ(files.remove("one.json"), SystemError());
    EXPECT_EQ(files.read("one.json", 100).error, SystemError(ENOENT));
}

TEST(ConfigFiles, LeavesAFileAsItWasWhenAWriteFails) {
    testing::TempDirectory directory;
    const ConfigFiles files(directory.path());
    directory.makeDirectory("taken.json");
    directory.write("taken.json/inside", "kept");
    // A directory holds the name, so the write must fail and leave its content alone.
    EXPECT_EQ(files.write("taken.json", "new"), SystemError(EISDIR));
    EXPECT_EQ(directory.read("taken.json/inside"), "kept");
    EXPECT_EQ(directory.names(), Names{"taken.json"});
    // A file where the directory should be.
    directory.write("blocked");
    // "blocked" is a regular file, so no "sub" can be made under it.
    EXPECT_EQ(ConfigFiles(directory.pathOf("blocked/sub")).write("x", "y"), SystemError(ENOTDIR));
}

TEST(ConfigFiles, ReadsOnlyRegularFilesWithinTheirBound) {
    testing::TempDirectory directory;
    const ConfigFiles files(directory.path());
    directory.write("small", "12345");
    directory.makeFifo("fifo");
    directory.makeDirectory("folder");
    ASSERT_EQ(symlink("small", directory.pathOf("link").c_str()), 0);
    // The bound is inclusive: five bytes pass a bound of 5 and are refused at 4.
    EXPECT_EQ(files.read("small", 5).bytes, "12345");
    EXPECT_EQ(files.read("small", 4).refusal, FileRefusal::TooLarge);
    // "link" is refused although it leads to a readable regular file. A plain blocking open of
    // "fifo" would wait for a writer and hang the test.
    for (const char* other : {"fifo", "folder", "link"}) {
        const FileReading reading = files.read(other, 100);
        EXPECT_EQ(reading.refusal, FileRefusal::NotRegularFile) << other;
        EXPECT_FALSE(reading.read()) << other;
    }
}

TEST(ConfigFiles, ListsTheRegularFilesOfASuffix) {
    testing::TempDirectory directory;
    const ConfigFiles files(directory.path());
    for (const char* name : {"b.json", "a.json", ".hidden.json", ".json", "c.txt"}) {
        directory.write(name);
    }
    directory.makeDirectory("folder.json");
    ASSERT_EQ(symlink("a.json", directory.pathOf("link.json").c_str()), 0);
    // Names come sorted, though "b.json" was written first. Hidden names, the bare suffix, the
    // directory and the link are left out.
    EXPECT_EQ(files.names(".json").value(), (Names{"a.json", "b.json"}));
    // A missing directory counts as an empty one.
    EXPECT_EQ(ConfigFiles(directory.pathOf("missing")).names(".json").value(), Names{});
}

TEST(ConfigFiles, RefusesANameThatIsNoBareName) {
    testing::TempDirectory directory;
    const ConfigFiles files(directory.pathOf("inner"));
    for (const char* name : {"", ".", "..", "../outside", "a/b"}) {
        EXPECT_EQ(files.write(name, "x"), SystemError(EINVAL)) << name;
        EXPECT_EQ(files.read(name, 10).error, SystemError(EINVAL)) << name;
        EXPECT_EQ(files.remove(name), SystemError(EINVAL)) << name;
    }
    // "inner" was never made and "../outside" would have landed here, so an empty listing shows
    // that the refused writes touched nothing.
    EXPECT_EQ(directory.names(), Names{});
}

TEST(ConfigFiles, LiveUnderTheConfigurationHome) {
    const char* before = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, since setenv may invalidate the pointer getenv gave; afterwards `before`
    // only tells whether the variable was set.
    const std::string kept = before != nullptr ? before : "";
    setenv("XDG_CONFIG_HOME", "/somewhere", 1);
    // EXPECT lets the test go on after a mismatch, so the restoring below still runs.
    EXPECT_EQ(configDirectory(), "/somewhere/tobrelk");
    // A relative one is ignored, as the specification of those directories says.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(configDirectory(), std::string(std::getenv("HOME")) + "/.config/tobrelk");
    // Unset and empty are different states, so a variable that was unset is removed again rather
    // than set to "".
    if (before != nullptr) {
        setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace tobrelk::platform
