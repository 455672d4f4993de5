// A run hands its moves that depend on no other to the file system together, through io_uring
// where the system allows it: it ends as the same run made one rename after the other ends,
// chains, circles, failures and a stop included.
#include <cerrno>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "RingAnswered.h"
#include "TempDirectory.h"
#include "history/JournaledRun.h"
#include "platform/Descriptor.h"

namespace tobrelk::history {
namespace {

using testing::RingAnswered;
using testing::TempDirectory;

// More moves than the file system takes together, so that a run hands over several batches.
constexpr int kFreeMoves = 700;

struct Ending {
    std::vector<renaming::Outcome> outcomes;
    std::map<std::string, std::string> files;
    // How many times the run asked whether to go on.
    int asked = 0;
};

// The files of the run, and its renames: free moves with a chain, a circle, a missing file and
// a new name taken by a folder among them.
renaming::PlannedRun plannedRun(const TempDirectory& directory) {
    renaming::PlannedRun run{.header = {.directory = directory.path()}};
    const auto add = [&run](const std::string& from, const std::string& to) {
        run.renames.push_back(from, to);
    };
    for (int i = 0; i < kFreeMoves; ++i) {
        const std::string name = std::to_string(i);
        directory.write("file" + name, name);
        add("file" + name, "moved" + name);
        if (i == 100) {
            add("1.jpg", "2.jpg");
            add("2.jpg", "3.jpg");
        } else if (i == 300) {
            add("a", "b");
            add("b", "a");
        } else if (i == 400) {
            add("missing", "found");
            add("c", "folder");
        }
    }
    for (const char* name : {"1.jpg", "2.jpg", "a", "b", "c"}) directory.write(name, name);
    directory.makeDirectory("folder");
    return run;
}

// The run carried out with the file system's io_uring answered `refusal` (0: as the system
// allows), asked to stop once `stopAfter` entries are settled.
Ending runWithRing(int refusal, std::size_t stopAfter = SIZE_MAX) {
    const TempDirectory directory;
    const TempDirectory journals;
    const renaming::PlannedRun run = plannedRun(directory);
    EXPECT_EQ(chdir(directory.path().c_str()), 0);
    RingAnswered fileSystem(refusal);
    JournaledRuns runs(fileSystem, platform::JournalFiles(journals.path()));
    Ending ending;
    const JournaledResult result = runs.perform(run, [&](std::size_t settled, std::size_t) {
        ++ending.asked;
        return settled < stopAfter;
    });
    ending.outcomes = result.batch.outcomes;
    ending.files = directory.contents();
    EXPECT_EQ(chdir("/"), 0);
    return ending;
}

bool ringAllowedHere() {
    const TempDirectory directory;
    const platform::Descriptor opened(open(directory.path().c_str(), O_RDONLY | O_DIRECTORY));
    RingAnswered fileSystem(0);
    return fileSystem.renamesAtOnce(opened.get()) > 1;
}

void expectSameEnding(const Ending& ring, const Ending& oneByOne) {
    ASSERT_EQ(ring.outcomes.size(), oneByOne.outcomes.size());
    for (std::size_t i = 0; i < ring.outcomes.size(); ++i) {
        EXPECT_EQ(ring.outcomes[i].status, oneByOne.outcomes[i].status) << "entry " << i;
        EXPECT_EQ(ring.outcomes[i].error, oneByOne.outcomes[i].error) << "entry " << i;
    }
    EXPECT_EQ(ring.files, oneByOne.files);
}

TEST(RunThroughRingTest, EndsAsOneRenameAfterTheOtherDoes) {
    if (!ringAllowedHere()) GTEST_SKIP() << "this system refuses io_uring";
    const Ending ring = runWithRing(0);
    const Ending oneByOne = runWithRing(ENOSYS);
    expectSameEnding(ring, oneByOne);
    EXPECT_EQ(oneByOne.files.at("moved0"), "0");
    EXPECT_EQ(oneByOne.files.at("3.jpg"), "2.jpg");
    EXPECT_EQ(oneByOne.files.at("a"), "b");
    EXPECT_EQ(oneByOne.outcomes[kFreeMoves / 2].status, renaming::Status::Done);
    // Asked between batches, not between files.
    EXPECT_LT(ring.asked * 10, oneByOne.asked);
}

// A stop takes effect between two batches: the moves not handed over are not reached, as a
// run made one rename after the other leaves those after its stop.
TEST(RunThroughRingTest, AStopLeavesTheMovesNotHandedOverUnreached) {
    if (!ringAllowedHere()) GTEST_SKIP() << "this system refuses io_uring";
    const Ending ring = runWithRing(0, 1);
    std::size_t reached = 0;
    for (const renaming::Outcome& outcome : ring.outcomes) {
        if (outcome.status != renaming::Status::NotAttempted) ++reached;
    }
    EXPECT_GT(reached, 1U);
    EXPECT_LT(reached, ring.outcomes.size());
    EXPECT_EQ(ring.files.count("file0"), 0U);
    EXPECT_EQ(ring.files.count("file" + std::to_string(kFreeMoves - 1)), 1U);
}

}  // namespace
}  // namespace tobrelk::history
