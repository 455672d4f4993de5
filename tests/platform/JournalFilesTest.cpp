// The journals' files as several programs share them: a journal held by one through its
// rewrites, writers that never touch each other's files, and the store's count drawn by two
// processes at once.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "HeldLock.h"
#include "TempDirectory.h"
#include "platform/JournalFiles.h"

namespace tobrelk::platform {
namespace {

using testing::HeldLock;
using testing::TempDirectory;

BytesSource bytesOf(const std::string& text) {
    return [text](const BytesSink& sink) { sink(text); };
}

// Another program's attempt to take the journal, through an open file of its own.
bool heldElsewhere(const JournalFiles& files, const std::string& name) {
    return files.take(name).elsewhere;
}

TEST(JournalFiles, AJournalHeldStaysHeldThroughItsRewrites) {
    const TempDirectory state;
    const JournalFiles files(state.path());
    auto held = files.writeHeld("run.journal", bytesOf("one"));
    EXPECT_TRUE(heldElsewhere(files, "run.journal"));
    for (const char* text : {"two", "three"}) {
        files.write("run.journal", bytesOf(text), *held);
        EXPECT_EQ(state.read("run.journal"), text);
        EXPECT_TRUE(heldElsewhere(files, "run.journal"));
    }
    held.reset();
    const JournalTaking taking = files.take("run.journal");
    EXPECT_TRUE(taking.held);
    EXPECT_FALSE(taking.elsewhere);
    EXPECT_TRUE(heldElsewhere(files, "run.journal"));
    EXPECT_FALSE(files.take("gone.journal").held);
    EXPECT_FALSE(files.take("gone.journal").elsewhere);
}

// A writer's temporary file is its own: another's, of an older program or of a living process,
// is neither truncated nor removed, and only a dead writer's unheld leftover goes.
TEST(JournalFiles, AWriterNeverTouchesAnothersFile) {
    const TempDirectory state;
    const JournalFiles files(state.path());
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string living = "run.journal.new-" + std::to_string(getpid()) + "-7";
    const std::string deadOnes = "run.journal.new-" + std::to_string(dead) + "-";
    for (const std::string& name :
         {std::string("run.journal.new"), living, deadOnes + "0", deadOnes + "1"}) {
        state.write(name, "another's");
    }
    files.write("run.journal", bytesOf("mine"));
    {
        const HeldLock held(state.pathOf(deadOnes + "1"), HeldLock::Kind::Flock);
        files.removeLeftovers();
    }
    EXPECT_EQ(state.contents(),
              (std::map<std::string, std::string>{{"run.journal", "mine"},
                                                  {"run.journal.new", "another's"},
                                                  {living, "another's"},
                                                  {deadOnes + "1", "another's"}}));
}

// Two processes drawing at once never draw the same number, and draw every one in turn.
TEST(JournalFiles, TwoProcessesNeverDrawTheSameNumber) {
    constexpr int kDraws = 40;
    const TempDirectory state;
    int numbers[2];
    ASSERT_EQ(pipe(numbers), 0);
    pid_t drawers[2];
    for (pid_t& drawer : drawers) {
        drawer = fork();
        ASSERT_GE(drawer, 0);
        if (drawer != 0) continue;
        const JournalFiles files(state.path());
        for (int draw = 0; draw < kDraws; ++draw) {
            const std::uint64_t number = files.nextSequence([] { return std::uint64_t{0}; });
            if (write(numbers[1], &number, sizeof number) != sizeof number) _exit(1);
        }
        _exit(0);
    }
    close(numbers[1]);
    std::set<std::uint64_t> drawn;
    std::uint64_t number = 0;
    while (read(numbers[0], &number, sizeof number) == sizeof number) {
        EXPECT_TRUE(drawn.insert(number).second) << number << " drawn twice";
    }
    close(numbers[0]);
    for (const pid_t drawer : drawers) {
        int status = 0;
        ASSERT_EQ(waitpid(drawer, &status, 0), drawer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_EQ(drawn.size(), 2U * kDraws);
    EXPECT_EQ(*drawn.begin(), 1U);
    EXPECT_EQ(*drawn.rbegin(), 2U * kDraws);
}

}  // namespace
}  // namespace tobrelk::platform
