#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "FuseMount.h"
#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

using testing::FuseMount;
using testing::TempDirectory;
using Files = std::map<std::string, std::string>;

// A rename on a FAT file system through FUSE, as cameras' cards are mounted: no no-replace
// flag, no hard links, names that differ only in case are one name.
struct FatRename {
    const char* label;
    FileName from, to;
    int error;
    // The files of the card afterwards, the card's own files being a.jpg and b.jpg.
    Files after;
};

const FatRename kFatRenames[] = {
    {"ToAFreeName", "a.jpg", "c.jpg", 0, {{"b.jpg", "b"}, {"c.jpg", "a"}}},
    {"CaseOnly", "a.jpg", "A.jpg", 0, {{"A.jpg", "a"}, {"b.jpg", "b"}}},
    {"CaseOnlyOfTheExtension", "a.jpg", "a.JPG", 0, {{"a.JPG", "a"}, {"b.jpg", "b"}}},
    {"OntoAnotherFile", "a.jpg", "b.jpg", EEXIST, {{"a.jpg", "a"}, {"b.jpg", "b"}}},
    {"OntoAnotherFileUnderAnotherCase", "a.jpg", "B.JPG", EEXIST, {{"a.jpg", "a"}, {"b.jpg", "b"}}},
};

// Mount options besides read-write: fusefat numbers its files by name, or with use_ino all 0.
const char* const kFatOptions[] = {"", ",use_ino"};

class FatRenameTest : public ::testing::TestWithParam<std::tuple<FatRename, const char*>> {
  protected:
    void SetUp() override {
        if (const auto reason = testing::fatUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
        directory.makeDirectory("card");
        mount = testing::mountFatImage(images.pathOf("card.img"), directory.pathOf("card"),
                                       std::get<1>(GetParam()));
        ASSERT_TRUE(mount && mount->mounted());
        directory.write("card/a.jpg", "a");
        directory.write("card/b.jpg", "b");
    }

    // The files of the card, by name.
    Files card() const {
        Files files;
        for (const auto& [path, content] : directory.files()) files[path.substr(5)] = content;
        return files;
    }

    TempDirectory images, directory;
    std::unique_ptr<FuseMount> mount;
};

TEST_P(FatRenameTest, RenamesWithoutReplacingAnyFile) {
    PosixFileSystem fileSystem;
    const auto& rename = std::get<0>(GetParam());
    EXPECT_EQ(fileSystem
                  .renameNoReplace(directory.pathOf("card/" + rename.from),
                                   directory.pathOf("card/" + rename.to))
                  .error()
                  .number(),
              rename.error);
    EXPECT_EQ(card(), rename.after);
}

INSTANTIATE_TEST_SUITE_P(Renames, FatRenameTest,
                         ::testing::Combine(::testing::ValuesIn(kFatRenames),
                                            ::testing::ValuesIn(kFatOptions)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (*std::get<1>(info.param) ? "NumberedZero" : "");
                         });

}  // namespace
}  // namespace tobrelk::platform
