// On ext4 a file or a directory made where one was just removed often gets its inode number
// back, never its birth time: neither the undo nor the recovery takes it for the run's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "FuseMount.h"
#include "TempDirectory.h"
#include "history/JournaledRun.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::history {
namespace {

using testing::TempDirectory;

// A fresh ext4 volume; the run renames in its directory "d".
class InodeReuseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const auto reason = testing::ext4Unavailable(); !reason.empty()) GTEST_SKIP() << reason;
        mount = testing::mountExt4Image(images.pathOf("ext4.img"), volume.path());
        ASSERT_TRUE(mount && mount->mounted());
        volume.makeDirectory("d");
        path = volume.pathOf("d");
    }

    void TearDown() override { ASSERT_EQ(chdir("/"), 0); }

    // Makes an entry by `make` at `name` of the volume until it gets `inode` back, removing it
    // with `remove` and making a spare file between attempts: ext4 gives a new entry the lowest
    // free number near its parent's. Whether it got it back.
    bool madeAgainWithItsInode(const std::string& name, std::uint64_t inode,
                               const std::function<void()>& make,
                               const std::function<std::uint64_t()>& inodeNow) {
        for (int spare = 0; spare < 1000; ++spare) {
            make();
            if (inodeNow() == inode) return true;
            volume.removeAll(name);
            volume.write("spare-" + std::to_string(spare));
        }
        return false;
    }

    TempDirectory images, volume, journals;
    std::unique_ptr<testing::FuseMount> mount;
    std::string path;
    platform::PosixFileSystem fileSystem;
};

// How the run's file is looked for once a newcomer holds its new name and its inode number.
struct Lookup {
    const char* label;
    std::function<ReturnResult(JournaledRuns&, const UnfinishedJournal&)> look;
};

const Lookup kLookups[] = {
    {"Undo", [](JournaledRuns& runs, const UnfinishedJournal&) { return runs.undoNewest(); }},
    // The journal of an undo killed on its way, asked about at the next start.
    {"RecoveryFinishing",
     [](JournaledRuns& runs, const UnfinishedJournal& unfinished) {
         EXPECT_EQ(runs.progress(unfinished).done, 0U);
         return runs.finish(unfinished, Direction::Forward);
     }},
    {"RecoveryGoingBack",
     [](JournaledRuns& runs, const UnfinishedJournal& unfinished) {
         return runs.finish(unfinished, Direction::Back);
     }},
};

class FileMadeAgain : public InodeReuseTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(FileMadeAgain, IsNeverTakenForTheRunsFile) {
    volume.write("d/a", "A");
    ASSERT_EQ(chdir(path.c_str()), 0);
    JournaledRuns runs(fileSystem, platform::JournalFiles(journals.path()));
    runs.perform({.header = {.directory = path, .startBefore = 1}, .renames = {{"a", "b"}}});
    ASSERT_NE(runs.newestNotTakenBack(), nullptr);
    const renaming::PerformedRun performed = *runs.newestNotTakenBack();
    ASSERT_EQ(performed.undoRenames.size(), 1U);
    const std::uint64_t inode = performed.undoInodes.at(0);
    ASSERT_NE(performed.undoBirths.at(0), 0U) << "ext4 keeps birth times";
    volume.remove("d/b");
    if (!madeAgainWithItsInode(
            "d/b", inode, [this] { volume.write("d/b", "newcomer"); },
            [this] { return fileSystem.fileMark("b").value().inode; }))
        GTEST_SKIP() << "ext4 never gave the file's inode number again";

    const UnfinishedJournal unfinished{"run-0.journal",
                                       {.run = {.directory = path,
                                                .identity = fileSystem.directoryIdentity("."),
                                                .startBefore = 1,
                                                .startAfter = 1},
                                        .steps = {{"b", "a", inode, performed.undoBirths.at(0)}}}};
    const ReturnResult result = GetParam().look(runs, unfinished);
    ASSERT_EQ(result.outcomes.size(), 1U);
    EXPECT_EQ(result.outcomes[0].status, renaming::Status::Failed);
    EXPECT_FALSE(result.identityUnchecked);
    EXPECT_EQ(volume.read("d/b"), "newcomer");
    EXPECT_FALSE(volume.exists("d/a"));
}

INSTANTIATE_TEST_SUITE_P(Lookups, FileMadeAgain, ::testing::ValuesIn(kLookups),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(InodeReuseTest, ADirectoryMadeAgainAtTheRunsPathIsAnotherOne) {
    volume.write("d/a", "A");
    const DirectoryIdentity before = fileSystem.directoryIdentity(path);
    ASSERT_NE(before.birth, 0U) << "ext4 keeps birth times";
    ASSERT_EQ(chdir(path.c_str()), 0);
    JournaledRuns runs(fileSystem, platform::JournalFiles(journals.path()));
    runs.perform({.header = {.directory = path, .startBefore = 1}, .renames = {{"a", "b"}}});
    ASSERT_NE(runs.newestNotTakenBack(), nullptr);
    const std::uint64_t inode = runs.newestNotTakenBack()->undoInodes.at(0);
    ASSERT_EQ(chdir("/"), 0);
    volume.removeAll("d");
    if (!madeAgainWithItsInode(
            "d", before.inode, [this] { volume.makeDirectory("d"); },
            [this] { return fileSystem.directoryIdentity(path).inode; }))
        GTEST_SKIP() << "ext4 never gave the directory's inode number again";
    volume.write("d/b", "newcomer");

    EXPECT_THROW(runs.undoNewest(), JournalError);
    const UnfinishedJournal unfinished{
        "run-0.journal",
        {.run = {.directory = path, .identity = before, .startBefore = 1, .startAfter = 1},
         .steps = {{"a", "b", inode}}}};
    EXPECT_THROW(runs.progress(unfinished), JournalError);
    for (const Direction direction : {Direction::Forward, Direction::Back}) {
        EXPECT_THROW(runs.finish(unfinished, direction), JournalError);
    }
    EXPECT_EQ(volume.read("d/b"), "newcomer");
    EXPECT_FALSE(volume.exists("d/a"));
}

}  // namespace
}  // namespace tobrelk::history
