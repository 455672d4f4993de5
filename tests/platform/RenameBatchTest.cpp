// Renames handed over together go through io_uring where the system allows it, and one after
// the other where it refuses io_uring: either way each file fares as one rename of it would.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "RingAnswered.h"
#include "TempDirectory.h"
#include "platform/Descriptor.h"
#include "platform/PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

using testing::RingAnswered;
using testing::TempDirectory;

// How many files the table renames beside its other moves: more than a batch holds.
constexpr int kPlainFiles = 600;

struct Move {
    std::string from;
    std::string to;
    // The errno the move fails with; 0 for a success.
    int error;
};

// Every kind of name a rename meets, each moved once.
std::vector<Move> outcomeTable() {
    std::vector<Move> table = {
        {"a", "a-new", 0},
        {"missing", "missing-new", ENOENT},
        {"folder", "folder-new", EISDIR},
        {"fifo", "fifo-new", ENOENT},
        {"link", "link-new", 0},
        {"dangling", "dangling-new", ENOENT},
        {"source", "taken", EEXIST},
        {std::string(NAME_MAX + 1, 'x'), "long-new", ENAMETOOLONG},
    };
    for (int i = 0; i < kPlainFiles; ++i) {
        table.push_back({"file" + std::to_string(i), "moved" + std::to_string(i), 0});
    }
    return table;
}

void createTableFiles(const TempDirectory& directory) {
    for (const char* name : {"a", "source", "taken", "link-target"}) directory.write(name, name);
    directory.makeDirectory("folder");
    directory.makeFifo("fifo");
    ASSERT_EQ(symlink("link-target", directory.pathOf("link").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", directory.pathOf("dangling").c_str()), 0);
    for (int i = 0; i < kPlainFiles; ++i) directory.write("file" + std::to_string(i));
}

// The names left once every move of the table fared as expected, sorted by bytes.
std::vector<std::string> namesAfterTable() {
    std::vector<std::string> names = {"a-new",    "dangling",    "fifo",   "folder",
                                      "link-new", "link-target", "source", "taken"};
    for (int i = 0; i < kPlainFiles; ++i) names.push_back("moved" + std::to_string(i));
    std::sort(names.begin(), names.end());
    return names;
}

// The ring set up as the system allows, or refused.
class RenameBatch : public ::testing::TestWithParam<int> {
  protected:
    RingAnswered fileSystem{GetParam()};
};

TEST_P(RenameBatch, EachFileFaresAsOneRenameOfItWould) {
    for (const bool byDescriptor : {false, true}) {
        SCOPED_TRACE(byDescriptor ? "names of a directory's descriptor"
                                  : "names of the current "
                                    "directory");
        const TempDirectory directory;
        createTableFiles(directory);
        const Descriptor opened(open(directory.path().c_str(), O_RDONLY | O_DIRECTORY));
        ASSERT_GE(opened.get(), 0);
        ASSERT_EQ(chdir(directory.path().c_str()), 0);
        const int where = byDescriptor ? opened.get() : kCurrentDirectory;
        if (GetParam() != 0) {
            EXPECT_EQ(fileSystem.renamesAtOnce(where), 1U);
        } else if (fileSystem.renamesAtOnce(where) == 1) {
            GTEST_SKIP() << "this system refuses io_uring, or its /tmp tells names by more than "
                            "their bytes";
        }
        const std::vector<Move> table = outcomeTable();
        std::vector<NameMove> moves;
        for (const Move& move : table) moves.push_back({move.from.c_str(), move.to.c_str()});
        std::vector<RenameResult> renamed(moves.size());
        fileSystem.renameEachNoReplace(where, moves, renamed);
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(renamed[i].error().number(), table[i].error) << table[i].from.substr(0, 20);
        }
        EXPECT_EQ(directory.names(), namesAfterTable());
        EXPECT_EQ(directory.read("a-new"), "a");
        EXPECT_EQ(directory.read("taken"), "taken");
        ASSERT_EQ(chdir("/"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RingAnswers, RenameBatch, ::testing::Values(0, ENOSYS, EPERM),
                         [](const auto& info) -> std::string {
                             return info.param == 0        ? "ThroughTheRing"
                                    : info.param == ENOSYS ? "OneByOneWithoutIoUring"
                                                           : "OneByOneWhereIoUringIsRefused";
                         });

}  // namespace
}  // namespace tobrelk::platform
