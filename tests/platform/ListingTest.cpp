/*
 * Checks how PosixFileSystem lists a real directory and changes the current one. One test fills a
 * temporary directory with plain, hidden, linked and special entries and compares three listings
 * of it; the others expect a FileSystemError for a path that does not exist, and move into a
 * directory and back.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

using testing::TempDirectory;

// A directory gives its names in no fixed order, so they are sorted before they are compared.
std::vector<FileName> sorted(std::vector<FileName> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Listing, KeepsRegularVisibleFilesAndDirectoriesApart) {
    TempDirectory dir;
    dir.write("a.jpg");
    // These bytes are not valid UTF-8: the listings must give the name back byte for byte.
    dir.write("\xff\xfe.jpg");
    dir.write(".hidden");
    dir.makeDirectory("sub");
    dir.makeDirectory(".git");
    ASSERT_EQ(mkfifo(dir.pathOf("pipe").c_str(), 0644), 0);
    // Links count as what they lead to: link.jpg is listed as a file and linked-sub as a
    // directory, while dangling leads nowhere and shows up only among the entries, as Other.
    ASSERT_EQ(symlink("a.jpg", dir.pathOf("link.jpg").c_str()), 0);
    ASSERT_EQ(symlink("sub", dir.pathOf("linked-sub").c_str()), 0);
    ASSERT_EQ(symlink("missing", dir.pathOf("dangling").c_str()), 0);

    PosixFileSystem fileSystem;
    EXPECT_EQ(sorted(fileSystem.listFiles(dir.path())),
              (std::vector<FileName>{"a.jpg", "link.jpg", "\xff\xfe.jpg"}));
    EXPECT_EQ(sorted(fileSystem.listSubdirectories(dir.path())),
              (std::vector<FileName>{"linked-sub", "sub"}));

    // Every name a rename can meet, hidden ones included, as what it holds.
    std::map<FileName, PathKind> entries;
    for (const auto& entry : fileSystem.listEntries(dir.path())) entries[entry.name] = entry.kind;
    EXPECT_EQ(entries, (std::map<FileName, PathKind>{{".git", PathKind::Directory},
                                                     {".hidden", PathKind::RegularFile},
                                                     {"a.jpg", PathKind::RegularFile},
                                                     {"dangling", PathKind::Other},
                                                     {"link.jpg", PathKind::RegularFile},
                                                     {"linked-sub", PathKind::Directory},
                                                     {"pipe", PathKind::Other},
                                                     {"sub", PathKind::Directory},
                                                     {"\xff\xfe.jpg", PathKind::RegularFile}}));
}

TEST(Listing, FailsPlainlyOnAMissingDirectory) {
    PosixFileSystem fileSystem;
    try {
        fileSystem.listFiles("/nonexistent/tobrelk");
        // Reached only if nothing was thrown: an empty list here would make a missing directory
        // look like an empty one.
        FAIL();
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.error().number(), ENOENT);
        EXPECT_NE(std::string(error.what()).find("/nonexistent/tobrelk"), std::string::npos);
    }
    EXPECT_THROW(fileSystem.listEntries("/nonexistent/tobrelk"), FileSystemError);
    EXPECT_THROW(fileSystem.changeDirectory("/nonexistent/tobrelk"), FileSystemError);
}

TEST(Listing, ChangesTheCurrentDirectory) {
    TempDirectory dir;
    PosixFileSystem fileSystem;
    // The current directory belongs to the whole process, so it is put back for the tests that run
    // after this one.
    const std::string before = fileSystem.currentDirectory();
    fileSystem.changeDirectory(dir.path());
    EXPECT_EQ(fileSystem.currentDirectory(), dir.path());
    fileSystem.changeDirectory(before);
}

}  // namespace
}  // namespace tobrelk::platform
