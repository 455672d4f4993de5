#include <cerrno>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "FaultyFileSystem.h"
#include "FuseMount.h"
#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

using testing::FaultyFileSystem;
using testing::FuseMount;
using testing::TempDirectory;

double secondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Another program that saves onto old names the way editors do: it writes a temporary file,
// then renames it onto the name. It is ready for each file before the renaming of that file
// begins and saves the moment the file's new name appears, which is when a rename that
// moves by name is most exposed.
class AtomicSaver {
  public:
    static constexpr const char* kSaved = "saved ";

    AtomicSaver(const std::string& directory, const std::vector<std::string>& oldNames,
                const std::vector<std::string>& newNames) {
        std::vector<std::string> temporaries, olds, news;
        for (std::size_t i = 0; i < oldNames.size(); ++i) {
            temporaries.push_back(directory + "/saving-" + std::to_string(i));
            olds.push_back(directory + "/" + oldNames[i]);
            news.push_back(directory + "/" + newNames[i]);
        }
        int readyEnds[2], savedEnds[2];
        if (pipe(readyEnds) != 0 || pipe(savedEnds) != 0) throw std::runtime_error("pipe");
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("fork");
        if (child_ == 0) {
            close(readyEnds[0]);
            close(savedEnds[0]);
            for (std::size_t i = 0; i < olds.size(); ++i) {
                const std::string content = kSaved + oldNames[i];
                if (!save(temporaries[i], content) || write(readyEnds[1], "r", 1) != 1) _exit(1);
                const double giveUp = secondsNow() + 2;
                while (access(news[i].c_str(), F_OK) != 0 && secondsNow() < giveUp) sched_yield();
                rename(temporaries[i].c_str(), olds[i].c_str());
                if (write(savedEnds[1], "s", 1) != 1) _exit(1);
            }
            _exit(0);
        }
        close(readyEnds[1]);
        close(savedEnds[1]);
        ready_ = readyEnds[0];
        saved_ = savedEnds[0];
    }

    ~AtomicSaver() {
        close(ready_);
        close(saved_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }

    // Waits until the saver is poised over the next file.
    bool awaitReady() { return awaitByte(ready_, -1); }
    // Waits until the saver has saved over the file it was poised over, or gives up.
    bool awaitSaved() { return awaitByte(saved_, 3000); }

  private:
    static bool save(const std::string& path, const std::string& content) {
        FILE* file = fopen(path.c_str(), "w");
        if (!file) return false;
        const bool written = fputs(content.c_str(), file) >= 0;
        return fclose(file) == 0 && written;
    }

    static bool awaitByte(int descriptor, int milliseconds) {
        pollfd readable{descriptor, POLLIN, 0};
        char byte = 0;
        return poll(&readable, 1, milliseconds) == 1 && read(descriptor, &byte, 1) == 1;
    }

    pid_t child_ = -1;
    int ready_ = -1;
    int saved_ = -1;
};

struct RaceOutcome {
    int savesLost = 0;
    int originalsLost = 0;
    int failures = 0;
};

// Renames `count` files of `directory`, seen as `renamedIn`, with the saver racing. When
// `slow` is given, its rename onto the reserved new name waits until the saver has saved,
// as on a file system slow enough for the other program to win every time.
RaceOutcome raceAgainstSaver(FileSystem& fileSystem, const TempDirectory& directory,
                             const std::string& renamedIn, int count,
                             FaultyFileSystem* slow = nullptr) {
    std::vector<std::string> oldNames, newNames;
    for (int i = 0; i < count; ++i) {
        oldNames.push_back("photo-" + std::to_string(i) + ".jpg");
        newNames.push_back(std::to_string(i) + ".jpg");
        directory.write(oldNames.back(), "original " + oldNames.back());
    }
    RaceOutcome outcome;
    {
        AtomicSaver saver(renamedIn, oldNames, newNames);
        if (slow) {
            slow->beforeReplacingRename = [&saver](int, const FileName&, const FileName&) {
                saver.awaitSaved();
                return 0;
            };
        }
        for (int i = 0; i < count; ++i) {
            if (!saver.awaitReady()) throw std::runtime_error("the saver stopped");
            outcome.failures +=
                fileSystem
                    .renameNoReplace(renamedIn + "/" + oldNames[i], renamedIn + "/" + newNames[i])
                    .error()
                    .number() != 0;
        }
    }
    // Every content the saver wrote must still be there, and every original one too, unless
    // the saver itself saved over it before it moved: then its save is what moved on.
    std::map<std::string, std::string> whereIs;
    for (const auto& [name, content] : directory.contents()) whereIs[content] = name;
    for (int i = 0; i < count; ++i) {
        const std::string saved = AtomicSaver::kSaved + oldNames[i];
        outcome.savesLost += !whereIs.contains(saved);
        outcome.originalsLost += !whereIs.contains("original " + oldNames[i]) &&
                                 !(whereIs.contains(saved) && whereIs[saved] == newNames[i]);
    }
    return outcome;
}

void expectNothingLost(const RaceOutcome& outcome, int count) {
    EXPECT_EQ(outcome.savesLost, 0) << "of " << count << " saved files";
    EXPECT_EQ(outcome.originalsLost, 0) << "of " << count << " original files";
    EXPECT_EQ(outcome.failures, 0);
}

TEST(RenameFallback, AnotherProgramSavingOntoOldNamesLosesNothing) {
    constexpr int kFiles = 2000;
    TempDirectory directory;
    FaultyFileSystem fileSystem;
    fileSystem.lackNoReplaceFlag();
    expectNothingLost(
        raceAgainstSaver(fileSystem, directory, directory.path(), kFiles, &fileSystem), kFiles);
}

// The same race on a real FUSE mount, which refuses the no-replace flag itself.
TEST(RenameFallback, AnotherProgramSavingOntoOldNamesOfABindfsMountLosesNothing) {
    if (const auto reason = FuseMount::unavailable({"bindfs", "fusermount"}); !reason.empty())
        GTEST_SKIP() << reason;
    constexpr int kFiles = 500;
    TempDirectory directory, mountPoint;
    const FuseMount mount({"bindfs", directory.path(), mountPoint.path()}, mountPoint.path());
    ASSERT_TRUE(mount.mounted());
    PosixFileSystem fileSystem;
    expectNothingLost(raceAgainstSaver(fileSystem, directory, mountPoint.path(), kFiles), kFiles);
}

// The placeholder a kill leaves holds our mark, which alone lets a recovery remove it.
TEST(RenameFallback, AKillBetweenItsStepsLeavesTheFileAndAtMostOurPlaceholder) {
    TempDirectory directory;
    directory.write("a", "A");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const std::string from = directory.pathOf("a"), to = directory.pathOf("b");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FaultyFileSystem fileSystem;
        fileSystem.lackNoReplaceFlag();
        fileSystem.beforeReplacingRename = [&](int, const FileName&, const FileName&) {
            if (write(pipeEnds[1], "k", 1) == 1) pause();
            return 0;
        };
        _exit(fileSystem.renameNoReplace(from, to).error().number());
    }
    close(pipeEnds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1);
    close(pipeEnds[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    const std::string mark(kPlaceholderMark);
    EXPECT_EQ(directory.contents(), (std::map<std::string, std::string>{{"a", "A"}, {"b", mark}}));
    PosixFileSystem fileSystem;
    EXPECT_TRUE(fileSystem.fileMark(to)->placeholder);
    EXPECT_FALSE(fileSystem.fileMark(from)->placeholder);
    EXPECT_EQ(fileSystem.removePlaceholder(to).error().number(), 0);
    EXPECT_FALSE(directory.exists("b"));
}

// Only a file holding our mark alone is a placeholder: a user's empty file, or one that holds
// more, or a link to ours, stays.
TEST(RenameFallback, RemovesNoFileButOurPlaceholder) {
    const std::string mark(kPlaceholderMark);
    const std::pair<const char*, std::function<void(const TempDirectory&)>> cases[] = {
        {"an empty file", [](const TempDirectory& directory) { directory.write("b"); }},
        {"the mark and more",
         [&mark](const TempDirectory& directory) { directory.write("b", mark + "mine"); }},
        {"the mark cut short",
         [&mark](const TempDirectory& directory) { directory.write("b", mark.substr(1)); }},
        {"a link to a placeholder",
         [&mark](const TempDirectory& directory) {
             directory.write("ours", mark);
             ASSERT_EQ(symlink("ours", directory.pathOf("b").c_str()), 0);
         }},
        {"a directory", [](const TempDirectory& directory) { directory.makeDirectory("b"); }},
    };
    for (const auto& [title, make] : cases) {
        SCOPED_TRACE(title);
        TempDirectory directory;
        make(directory);
        PosixFileSystem fileSystem;
        EXPECT_TRUE(fileSystem.removePlaceholder(directory.pathOf("b")).error());
        EXPECT_TRUE(directory.exists("b"));
    }
}

}  // namespace
}  // namespace tobrelk::platform
