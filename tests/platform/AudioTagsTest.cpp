#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "BytesRead.h"
#include "CaseName.h"
#include "Songs.h"
#include "TempDirectory.h"
#include "platform/AudioTags.h"
#include "platform/FileSystem.h"
#include "platform/TagEntries.h"

namespace tobrelk::platform {

void PrintTo(const AudioTags& tags, std::ostream* out) {
    const auto print = [out](const char* name, const auto& value) {
        *out << name << ' ';
        if (value) {
            *out << '"' << *value << '"';
        } else {
            *out << "none";
        }
        *out << "; ";
    };
    print("artist", tags.artist);
    print("album artist", tags.albumArtist);
    print("album", tags.album);
    print("title", tags.title);
    print("track", tags.track);
    print("disc", tags.disc);
    print("year", tags.year);
    print("genre", tags.genre);
}

namespace {

using testing::bytesReadByThisProcess;
using testing::bytesReadByThisThread;
using testing::SongFormat;
using testing::SongTags;
using testing::TempDirectory;

const SongTags kWritten{"Les Zéphyrs",    "Orchestre Nadir",
                        "Nuits Blanches", "La Vie En Rose",
                        "3/12",           "2/2",
                        "2024-05-01",     "Jazz"};

// What the reader gives of kWritten in the format: ID3v1 holds no album artist and no disc.
AudioTags readOf(SongFormat format) {
    AudioTags tags{"Les Zéphyrs", "Orchestre Nadir", "Nuits Blanches", "La Vie En Rose", 3, 2, 2024,
                   "Jazz"};
    if (format == SongFormat::Id3v1) {
        tags.albumArtist.reset();
        tags.disc.reset();
    }
    return tags;
}

// A field as the tests write it and as the reader gives it.
struct Field {
    const char* name;
    std::string SongTags::*written;
    void (*clear)(AudioTags&);
};

const Field kFields[] = {
    {"artist", &SongTags::artist, [](AudioTags& tags) { tags.artist.reset(); }},
    {"album artist", &SongTags::albumArtist, [](AudioTags& tags) { tags.albumArtist.reset(); }},
    {"album", &SongTags::album, [](AudioTags& tags) { tags.album.reset(); }},
    {"title", &SongTags::title, [](AudioTags& tags) { tags.title.reset(); }},
    {"track", &SongTags::track, [](AudioTags& tags) { tags.track.reset(); }},
    {"disc", &SongTags::disc, [](AudioTags& tags) { tags.disc.reset(); }},
    {"year", &SongTags::date, [](AudioTags& tags) { tags.year.reset(); }},
    {"genre", &SongTags::genre, [](AudioTags& tags) { tags.genre.reset(); }},
};

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where the first of the texts kWritten holds begins in the file's bytes, as UTF-8 or Latin-1,
// or as UTF-16 of either order: the start of the tag's values.
std::size_t firstValueIn(const std::string& bytes) {
    std::size_t first = std::string::npos;
    for (const Field& field : kFields) {
        const std::string& text = kWritten.*field.written;
        std::string wide;
        for (const char c : text) wide += std::string{c, '\0'};
        for (const std::string& encoded : {text, wide, '\0' + wide}) {
            first = std::min(first, bytes.find(encoded.substr(0, 4)));
        }
    }
    return first;
}

class AudioTagsTest : public ::testing::TestWithParam<SongFormat> {
  protected:
    // The tags read of a song of the test's format, written with `tags`.
    std::optional<AudioTags> readSong(const SongTags& tags) {
        const std::string name = std::string("song") + extensionOf(GetParam());
        testing::writeSong(directory_.pathOf(name), GetParam(), tags);
        return readAudioTags(directoryFd_, name);
    }

    TempDirectory directory_;
    int directoryFd_ = open(directory_.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    void TearDown() override { close(directoryFd_); }
};

// Each field is read where the tag holds it, and is none where it was left out, the others
// staying as they were.
TEST_P(AudioTagsTest, EachFieldIsReadWhereTheTagHoldsIt) {
    EXPECT_EQ(readSong(kWritten), readOf(GetParam()));
    for (const Field& field : kFields) {
        SongTags without = kWritten;
        without.*field.written = "";
        AudioTags expected = readOf(GetParam());
        field.clear(expected);
        EXPECT_EQ(readSong(without), expected) << field.name;
    }
}

// A file cut short inside its tag, as an interrupted copy leaves it, gives no value, whatever
// the cut leaves of the tag's sizes and headers.
TEST_P(AudioTagsTest, AFileCutInsideItsTagGivesNoValue) {
    const std::string name = std::string("cut") + extensionOf(GetParam());
    testing::writeSong(directory_.pathOf(name), GetParam(), kWritten);
    const std::string bytes = contentOf(directory_.pathOf(name));
    const std::size_t firstValue = firstValueIn(bytes);
    ASSERT_NE(firstValue, std::string::npos);
    for (const std::size_t cut : {firstValue, firstValue + 5}) {
        directory_.write(name, bytes.substr(0, cut));
        EXPECT_EQ(readAudioTags(directoryFd_, name), AudioTags{}) << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioTagsTest,
                         ::testing::Values(SongFormat::Id3v1, SongFormat::Id3v23,
                                           SongFormat::Id3v24, SongFormat::Ape, SongFormat::Flac,
                                           SongFormat::Vorbis, SongFormat::Opus, SongFormat::M4a),
                         testing::NamedByPrintTo());

class TagEntriesTest : public AudioTagsTest {};

// A tag of as many entries as a tagger could write is read; one of more than kMostTagEntries,
// as a crafted one holds, gives no value rather than the library's seconds of parsing.
TEST_P(TagEntriesTest, ATagOfTooManyEntriesGivesNoValue) {
    SongTags tags = kWritten;
    tags.extraEntries = static_cast<int>(kMostTagEntries) - 16;
    EXPECT_EQ(readSong(tags), readOf(GetParam()));
    tags.extraEntries = static_cast<int>(kMostTagEntries);
    EXPECT_EQ(readSong(tags), AudioTags{});
}

// A FLAC or Ogg stream that begins a little after the file's start, where the library finds it
// too, is read, and its entries are counted there.
TEST(AudioTags, AStreamBegunAfterTheFileStartIsCheckedWhereItBegins) {
    TempDirectory directory;
    for (const SongFormat format : {SongFormat::Flac, SongFormat::Vorbis, SongFormat::Opus}) {
        for (const bool tooMany : {false, true}) {
            SongTags tags = kWritten;
            tags.extraEntries = tooMany ? static_cast<int>(kMostTagEntries) : 0;
            const std::string name = std::string("late") + extensionOf(format);
            testing::writeSong(directory.pathOf(name), format, tags);
            directory.write(name, std::string(100, 'x') + directory.read(name));
            EXPECT_EQ(readAudioTags(AT_FDCWD, directory.pathOf(name)),
                      tooMany ? AudioTags{} : readOf(format))
                << ::testing::PrintToString(format) << (tooMany ? ", too many entries" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TagEntriesTest,
                         ::testing::Values(SongFormat::Id3v23, SongFormat::Id3v24, SongFormat::Ape,
                                           SongFormat::Flac, SongFormat::Vorbis, SongFormat::Opus),
                         testing::NamedByPrintTo());

// A sparse file of a terabyte named like a song, all zeros or with a tag header at its start
// that says it holds the most a tag can, is read only as far as the limits go: no value, and
// no scan of the terabyte for a tag. Should the reading go on, the file is emptied, so that the
// test fails rather than hangs.
TEST(AudioTags, ATerabyteFileIsReadOnlyAsFarAsTheLimits) {
    TempDirectory directory;
    const std::string tagHeader("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10);
    for (const std::string& start : {std::string(), tagHeader}) {
        directory.write("huge.mp3", start);
        directory.resize("huge.mp3", 1LL << 40);
        auto reading = std::async(std::launch::async, [&directory] {
            const std::int64_t before = bytesReadByThisThread();
            const auto tags = readAudioTags(AT_FDCWD, directory.pathOf("huge.mp3"));
            return std::pair(tags, bytesReadByThisThread() - before);
        });
        const bool answered =
            reading.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
        if (!answered) directory.resize("huge.mp3", 0);
        ASSERT_TRUE(answered);
        const auto [tags, bytesRead] = reading.get();
        EXPECT_EQ(tags, AudioTags{});
        EXPECT_LT(bytesRead, 40 << 20);
    }
}

// An MP3 holding both an ID3v2 and an ID3v1 tag gives each value from the ID3v2 tag where it
// holds it, from the ID3v1 tag otherwise.
TEST(AudioTags, AnId3v2TagComesBeforeAnId3v1Tag) {
    TempDirectory directory;
    testing::writeSong(directory.pathOf("v1.mp3"), SongFormat::Id3v1, kWritten);
    SongTags id3v2;
    id3v2.artist = "Autre artiste";
    id3v2.title = "Autre titre";
    testing::writeSong(directory.pathOf("v2.mp3"), SongFormat::Id3v24, id3v2);
    const std::string id3v1 = directory.read("v1.mp3");
    directory.write("both.mp3", directory.read("v2.mp3") + id3v1.substr(id3v1.size() - 128));
    AudioTags expected = readOf(SongFormat::Id3v1);
    expected.artist = "Autre artiste";
    expected.title = "Autre titre";
    EXPECT_EQ(readAudioTags(AT_FDCWD, directory.pathOf("both.mp3")), expected);
}

// The format is known by the file's start, whatever its name says; by its name's extension,
// in any case, where the start shows none.
TEST(AudioTags, TheFormatIsKnownByTheStartThenByTheExtension) {
    TempDirectory directory;
    testing::writeSong(directory.pathOf("song.flac"), SongFormat::Flac, kWritten);
    testing::writeSong(directory.pathOf("song.mp3"), SongFormat::Id3v24, kWritten);
    const std::string flac = directory.read("song.flac");
    // An ID3v2 tag without any audio after it.
    const std::string mp3 = directory.read("song.mp3");
    const std::string tagAlone =
        mp3.substr(0, mp3.size() - testing::untaggedSong(SongFormat::Id3v24).size());
    const struct {
        const char* name;
        std::string content;
        bool tagged;
    } cases[] = {
        {"flac.mp3", flac, true},
        {"flac.txt", flac, true},
        {"tag alone.MP3", tagAlone, true},
        {"tag alone.txt", tagAlone, false},
    };
    for (const auto& [name, content, tagged] : cases) {
        directory.write(name, content);
        const auto tags = readAudioTags(AT_FDCWD, directory.pathOf(name));
        ASSERT_TRUE(tags) << name;
        EXPECT_EQ(tags->title, tagged ? kWritten.title : std::optional<std::string>()) << name;
    }
}

// A number is what a text begins with, above zero; a year the four digits a date begins with.
TEST(AudioTags, NumbersAreWhatTheTextsBeginWith) {
    TempDirectory directory;
    const struct {
        const char* text;
        std::optional<std::uint32_t> number;
        std::optional<std::uint32_t> year;
    } cases[] = {
        {"7", 7, std::nullopt},
        {" 03/12 ", 3, std::nullopt},
        {"0", std::nullopt, std::nullopt},
        {"A1", std::nullopt, std::nullopt},
        {"-2", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, 9999},
        {"1987", 1987, 1987},
        {"2024-05-01T12:00:00", 2024, 2024},
        {"20240501", 20240501, 2024},
    };
    for (const auto& [text, number, year] : cases) {
        SongTags numbers;
        numbers.track = numbers.disc = numbers.date = text;
        testing::writeSong(directory.pathOf("song.ogg"), SongFormat::Vorbis, numbers);
        const auto tags = readAudioTags(AT_FDCWD, directory.pathOf("song.ogg"));
        ASSERT_TRUE(tags) << text;
        EXPECT_EQ(tags->track, number) << text;
        EXPECT_EQ(tags->disc, number) << text;
        EXPECT_EQ(tags->year, year) << text;
    }
}

// The files of a directory are read through its descriptor, whatever the current directory,
// each given its tags in the order of the names, with the progress told as they go; a file gone
// or no regular one gives none.
TEST(AudioTags, TheFilesOfADirectoryAreReadInTheOrderOfTheirNames) {
    TempDirectory directory;
    testing::writeSong(directory.pathOf("a.opus"), SongFormat::Opus, kWritten);
    testing::writeSong(directory.pathOf("b.m4a"), SongFormat::M4a, kWritten);
    directory.makeDirectory("c.mp3");
    const std::vector<FileName> names = {"a.opus", "gone.mp3", "b.m4a", "c.mp3"};
    std::vector<std::size_t> told;
    const auto all =
        readAudioTagsOf(directory.path(), names, [&told](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, 4U);
            told.push_back(done);
            return true;
        });
    const std::vector<std::optional<AudioTags>> expected = {readOf(SongFormat::Opus), std::nullopt,
                                                            readOf(SongFormat::M4a), std::nullopt};
    EXPECT_EQ(all, expected);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 4U);
    EXPECT_THROW(readAudioTagsOf(directory.pathOf("gone"), names, [](auto, auto) { return true; }),
                 FileSystemError);
}

// A reading the progress stops gives nothing, and begins no other file: of a hundred files that
// each take the most the limits allow, the process reads few.
TEST(AudioTags, AReadingStopsWhenTheProgressSays) {
    TempDirectory directory;
    directory.write("slow.mp3", std::string("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10));
    directory.resize("slow.mp3", 1LL << 30);
    const std::vector<FileName> names(100, "slow.mp3");
    const std::int64_t before = bytesReadByThisProcess();
    EXPECT_EQ(readAudioTagsOf(directory.path(), names, [](auto, auto) { return false; }),
              std::nullopt);
    EXPECT_LT(bytesReadByThisProcess() - before, 50LL << 24);
}

}  // namespace
}  // namespace tobrelk::platform
