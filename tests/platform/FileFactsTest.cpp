#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Pictures.h"
#include "Songs.h"
#include "TempDirectory.h"
#include "platform/FileFacts.h"

namespace tobrelk::platform {
namespace {

using testing::SongFormat;
using testing::TempDirectory;

struct FactsCase {
    FileName name;
    FactsWanted wanted;
    bool regular;
    std::int64_t size;
    std::optional<std::string> album;
};

// A file's size and modification time, its tags only when asked for and only where it holds
// them; a link to a file counts as the file; a FIFO (never waited on), a directory, a link that
// leads nowhere and a name gone hold no facts.
TEST(FileFacts, RegularFilesGiveTheirStatusAndTheTagsAskedFor) {
    TempDirectory directory;
    testing::writeSong(directory.pathOf("song.flac"), SongFormat::Flac, {.album = "Nuits"});
    const auto songSize = static_cast<std::int64_t>(directory.read("song.flac").size());
    directory.write("notes.txt", "twelve bytes");
    directory.makeFifo("pipe.mp3");
    directory.makeDirectory("folder.mp3");
    ASSERT_EQ(symlink("song.flac", directory.pathOf("link.flac").c_str()), 0);
    ASSERT_EQ(symlink("gone", directory.pathOf("dangling.mp3").c_str()), 0);
    const std::time_t modified = testing::localTime("2024-05-01 10:00:00");
    for (const char* name : {"song.flac", "notes.txt"}) {
        testing::setModified(directory.pathOf(name), modified);
    }
    const std::vector<FactsCase> cases = {
        {"song.flac", {.audio = true}, true, songSize, "Nuits"},
        {"song.flac", {}, true, songSize, std::nullopt},
        {"link.flac", {.audio = true}, true, songSize, "Nuits"},
        {"notes.txt", {.audio = true}, true, 12, std::nullopt},
        {"pipe.mp3", {.audio = true}, false, 0, std::nullopt},
        {"folder.mp3", {.audio = true}, false, 0, std::nullopt},
        {"dangling.mp3", {.audio = true}, false, 0, std::nullopt},
        {"gone.mp3", {.audio = true}, false, 0, std::nullopt},
    };
    const int opened = open(directory.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    for (const FactsCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        const FileFacts facts = readFileFacts(opened, expected.name, expected.wanted);
        EXPECT_EQ(facts.regular, expected.regular);
        EXPECT_EQ(facts.size, expected.size);
        EXPECT_EQ(facts.modified, expected.regular ? std::int64_t{modified} * 1000000 : 0);
        EXPECT_EQ(facts.tags.has_value(), expected.wanted.audio && expected.regular);
        EXPECT_EQ(facts.tags ? facts.tags->album : std::nullopt, expected.album);
    }
    close(opened);
}

}  // namespace
}  // namespace tobrelk::platform
