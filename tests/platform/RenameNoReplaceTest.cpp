#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

using testing::TempDirectory;

// A file system that does not know the no-replace flag, and that may refuse to remove a name.
class NoFlagFileSystem : public PosixFileSystem {
  public:
    explicit NoFlagFileSystem(int flagError) : flagError_(flagError) {}
    FileName refusedRemoval;

  protected:
    int renameExclusively(const FileName&, const FileName&) override { return flagError_; }
    int removeName(const FileName& name) override {
        return name == refusedRemoval ? EBUSY : PosixFileSystem::removeName(name);
    }

  private:
    int flagError_;
};

// The real call, then its fallback for the file systems that answer EINVAL or ENOSYS.
class RenameNoReplace : public ::testing::TestWithParam<int> {
  protected:
    RenameNoReplace() : fallback(GetParam()) {
        directory.write("a", "A");
        directory.write("b", "B");
    }

    FileSystem& fileSystem() { return GetParam() == 0 ? posix : fallback; }

    TempDirectory directory;
    PosixFileSystem posix;
    NoFlagFileSystem fallback;
};

TEST_P(RenameNoReplace, MovesAFileToAFreeName) {
    EXPECT_EQ(fileSystem().renameNoReplace(directory.pathOf("a"), directory.pathOf("c")), 0);
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(directory.read("c"), "A");
}

TEST_P(RenameNoReplace, NeverReplacesAnExistingFile) {
    EXPECT_EQ(fileSystem().renameNoReplace(directory.pathOf("a"), directory.pathOf("b")), EEXIST);
    EXPECT_EQ(directory.read("a"), "A");
    EXPECT_EQ(directory.read("b"), "B");
}

TEST_P(RenameNoReplace, ReportsAMissingFile) {
    EXPECT_EQ(fileSystem().renameNoReplace(directory.pathOf("x"), directory.pathOf("c")), ENOENT);
    EXPECT_FALSE(directory.exists("c"));
}

TEST_P(RenameNoReplace, LeavesAloneWhatIsNoRegularFile) {
    directory.makeDirectory("d");
    directory.makeFifo("p");
    EXPECT_EQ(fileSystem().renameNoReplace(directory.pathOf("d"), directory.pathOf("c")), EISDIR);
    EXPECT_EQ(fileSystem().renameNoReplace(directory.pathOf("p"), directory.pathOf("c")), ENOENT);
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"a", "b", "d", "p"}));
}

INSTANTIATE_TEST_SUITE_P(FlagAnswers, RenameNoReplace, ::testing::Values(0, EINVAL, ENOSYS),
                         [](const auto& info) -> std::string {
                             return info.param == 0        ? "RealFlag"
                                    : info.param == EINVAL ? "FallbackAfterEINVAL"
                                                           : "FallbackAfterENOSYS";
                         });

TEST(RenameNoReplaceFallback, TakesBackTheNewNameWhenTheOldOneStays) {
    TempDirectory directory;
    directory.write("a", "A");
    NoFlagFileSystem fileSystem(EINVAL);
    fileSystem.refusedRemoval = directory.pathOf("a");
    EXPECT_EQ(fileSystem.renameNoReplace(directory.pathOf("a"), directory.pathOf("c")), EBUSY);
    EXPECT_EQ(directory.names(), (std::vector<std::string>{"a"}));
}

}  // namespace
}  // namespace tobrelk::platform
