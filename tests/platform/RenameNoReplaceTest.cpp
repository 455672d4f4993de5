/*
 * Checks a rename that must leave an existing target alone, using real files in a temporary
 * directory. The first fixture runs its tests on the plain file system for parameter 0, and for an
 * errno on one made to answer the no-replace flag with it, so both ways must give the same errors
 * and leave the same files. The second makes the fallback's rename fail once the new name is
 * reserved, then compares everything the directory still holds.
 */
#include <cerrno>
#include <functional>
#include <map>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FaultyFileSystem.h"
#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

using testing::FaultyFileSystem;
using testing::TempDirectory;

// The real call, then its fallback for the file systems that answer EINVAL or ENOSYS.
class RenameNoReplace : public ::testing::TestWithParam<int> {
  protected:
    RenameNoReplace() {
        // With parameter 0 this still sets up the fallback object, but fileSystem() then hands out
        // posix, so the setting does not reach the test.
        fallback.lackNoReplaceFlag(GetParam());
        directory.write("a", "A");
        directory.write("b", "B");
    }

    FileSystem& fileSystem() { return GetParam() == 0 ? posix : fallback; }

    TempDirectory directory;
    PosixFileSystem posix;
    FaultyFileSystem fallback;
};

TEST_P(RenameNoReplace, MovesAFileToAFreeName) {
    EXPECT_EQ(
        fileSystem().renameNoReplace(directory.pathOf("a"), directory.pathOf("c")).error().number(),
        0);
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(directory.read("c"), "A");
}

TEST_P(RenameNoReplace, NeverReplacesAnExistingFile) {
    EXPECT_EQ(
        fileSystem().renameNoReplace(directory.pathOf("a"), directory.pathOf("b")).error().number(),
        EEXIST);
    // The contents are read as well as the error, since a target overwritten on the way would
    // still be there by name.
    EXPECT_EQ(directory.read("a"), "A");
    EXPECT_EQ(directory.read("b"), "B");
}

TEST_P(RenameNoReplace, ReportsAMissingFile) {
    EXPECT_EQ(
        fileSystem().renameNoReplace(directory.pathOf("x"), directory.pathOf("c")).error().number(),
        ENOENT);
    // The fallback reserves the new name before its rename, so a missing source must not leave a
    // placeholder behind.
    EXPECT_FALSE(directory.exists("c"));
}

TEST_P(RenameNoReplace, LeavesAloneWhatIsNoRegularFile) {
    directory.makeDirectory("d");
    directory.makeFifo("p");
    EXPECT_EQ(
        fileSystem().renameNoReplace(directory.pathOf("d"), directory.pathOf("c")).error().number(),
        EISDIR);
    EXPECT_EQ(
        fileSystem().renameNoReplace(directory.pathOf("p"), directory.pathOf("c")).error().number(),
        ENOENT);
    // Neither refusal may move its source or leave anything named c.
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"a", "b", "d", "p"}));
}

// The instantiation also covers the TEST_P of this fixture further down, because GoogleTest
// combines tests and parameters when the program starts.
INSTANTIATE_TEST_SUITE_P(FlagAnswers, RenameNoReplace, ::testing::Values(0, EINVAL, ENOSYS),
                         [](const auto& info) -> std::string {
                             return info.param == 0        ? "RealFlag"
                                    : info.param == EINVAL ? "FallbackAfterEINVAL"
                                                           : "FallbackAfterENOSYS";
                         });

// Two files alike but for the case of their names, as a case-sensitive file system holds
// them: neither may replace the other, though they show the same size and time.
TEST_P(RenameNoReplace, NeverReplacesAFileWhoseNameDiffersOnlyInCase) {
    directory.write("A", "a");
    // UTIME_OMIT keeps the access time, and the second entry sets the modification time. Each file
    // holds one byte, so size and time agree and only the contents show which file is which.
    const timespec sameTimes[2] = {{0, UTIME_OMIT}, {1700000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, directory.pathOf("a").c_str(), sameTimes, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, directory.pathOf("A").c_str(), sameTimes, 0), 0);
    EXPECT_EQ(
        fileSystem().renameNoReplace(directory.pathOf("a"), directory.pathOf("A")).error().number(),
        EEXIST);
    EXPECT_EQ(directory.contents(),
              (std::map<std::string, std::string>{{"A", "a"}, {"a", "A"}, {"b", "B"}}));
}

// What stays when the rename of the fallback fails after the new name was reserved.
struct FailedFallback {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* label;
    // Acts as another program would on the reserved new name, then makes the rename fail.
    std::function<void(const TempDirectory&)> befall;
    // The whole directory afterwards, names to contents, so a leftover or a lost file fails the
    // comparison too.
    std::map<std::string, std::string> left;
};

const FailedFallback kFailedFallbacks[] = {
    {"PlaceholderGoes", [](const TempDirectory&) {}, {{"a", "A"}, {"b", "B"}}},
    {"FileThatReplacedThePlaceholderStays",
     [](const TempDirectory& directory) {
         directory.write("saving", "saved");
         directory.rename("saving", "c");
     },
     {{"a", "A"}, {"b", "B"}, {"c", "saved"}}},
    {"FileWrittenIntoThePlaceholderStays",
     [](const TempDirectory& directory) { directory.write("c", "written"); },
     {{"a", "A"}, {"b", "B"}, {"c", "written"}}},
};

class RenameNoReplaceFallback : public ::testing::TestWithParam<FailedFallback> {};

TEST_P(RenameNoReplaceFallback, RemovesNothingButItsEmptyPlaceholder) {
    TempDirectory directory;
    directory.write("a", "A");
    directory.write("b", "B");
    FaultyFileSystem fileSystem;
    fileSystem.lackNoReplaceFlag();
    // Runs while c is reserved but a has not moved yet. Returning an errno makes the rename fail
    // with it, where 0 would let it go ahead.
    fileSystem.beforeReplacingRename = [&](int, const FileName&, const FileName&) {
        GetParam().befall(directory);
        return EIO;
    };
    EXPECT_EQ(
        fileSystem.renameNoReplace(directory.pathOf("a"), directory.pathOf("c")).error().number(),
        EIO);
    EXPECT_EQ(directory.contents(), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Faults, RenameNoReplaceFallback, ::testing::ValuesIn(kFailedFallbacks),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tobrelk::platform
