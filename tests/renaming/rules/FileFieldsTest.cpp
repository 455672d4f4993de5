// Fields from what files hold, read once from real files: songs of each format tagged by the
// tests, files without tags, damaged or not regular, and the files' own status.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "EnteredDirectory.h"
#include "Pictures.h"
#include "Songs.h"
#include "renaming/BatchRun.h"
#include "renaming/RunPreview.h"
#include "renaming/rules/ChainNaming.h"
#include "renaming/rules/FileFields.h"

namespace tobrelk::renaming::rules {
namespace {

using testing::SongFormat;
using testing::SongTags;

const SongTags kSong{.artist = "AC/DC",
                     .albumArtist = "Divers",
                     .album = "Nuits\tBlanches",
                     .title = "La Vie En Rose",
                     .track = "3/12",
                     .disc = "2",
                     .date = "2024-05-01",
                     .genre = "Jazz"};

class FileFieldsTest : public testing::EnteredDirectoryTest {
  protected:
    // The names the pattern gives the files, each read once, with why a name stays.
    ChainNames named(const std::string& pattern, const std::vector<std::string>& names) {
        const RuleChain chain{{Template{{pattern}}}};
        const auto wanted = factsWanted(chain);
        EXPECT_TRUE(wanted);
        const auto fields =
            readFileFields(fileSystem, names, wanted.value_or(platform::FactsWanted{}),
                           [](std::size_t, std::size_t) { return true; });
        EXPECT_TRUE(fields);
        return nameByChain(chain, names, fields ? &*fields : nullptr);
    }
};

struct SongCase {
    std::string name;
    std::string to;
    EntryProblem problem;
};

constexpr auto kMissing = EntryProblemKind::MissingField;

// Every tag field of each format; what a name cannot hold is replaced ("AC/DC", a tab), a track
// takes the width asked. ID3v1 holds no album artist; a song without tags, a damaged one, a text
// file and a FIFO named like a song lack the first field and stay as they are.
TEST_F(FileFieldsTest, SongsOfEachFormatGiveTheirTagsAndTheOthersStay) {
    const std::vector<std::pair<std::string, SongFormat>> songs = {
        {"v1.mp3", SongFormat::Id3v1},   {"v23.mp3", SongFormat::Id3v23},
        {"v24.mp3", SongFormat::Id3v24}, {"a.flac", SongFormat::Flac},
        {"b.ogg", SongFormat::Vorbis},   {"c.opus", SongFormat::Opus},
        {"d.m4a", SongFormat::M4a},
    };
    for (const auto& [name, format] : songs) testing::writeSong(at(name), format, kSong);
    directory.write("plain.mp3", testing::untaggedSong(SongFormat::Id3v24));
    testing::writeSong(at("cut.mp3"), SongFormat::Id3v24, kSong);
    directory.write("cut.mp3", directory.read("cut.mp3").substr(0, 20));
    directory.write("notes.txt", "no song");
    directory.makeFifo("pipe.mp3");

    const std::string whole = "03 - La Vie En Rose (AC_DC, Divers, Nuits_Blanches, 2-2024, Jazz)";
    const std::vector<SongCase> cases = {
        {"v1.mp3", "v1.mp3", {kMissing, FieldKind::AlbumArtist}},
        {"v23.mp3", whole + ".mp3", {}},
        {"v24.mp3", whole + ".mp3", {}},
        {"a.flac", whole + ".flac", {}},
        {"b.ogg", whole + ".ogg", {}},
        {"c.opus", whole + ".opus", {}},
        {"d.m4a", whole + ".m4a", {}},
        {"plain.mp3", "plain.mp3", {kMissing, FieldKind::Track}},
        {"cut.mp3", "cut.mp3", {kMissing, FieldKind::Track}},
        {"notes.txt", "notes.txt", {kMissing, FieldKind::Track}},
        {"pipe.mp3", "pipe.mp3", {kMissing, FieldKind::Track}},
    };
    std::vector<std::string> names;
    for (const SongCase& song : cases) names.push_back(song.name);
    const ChainNames chained =
        named("{track:2} - {title} ({artist}, {albumartist}, {album}, {disc}-{year}, {genre}){ext}",
              names);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(chained.renames[i].to, cases[i].to);
        EXPECT_EQ(chained.problems[i], cases[i].problem);
    }
}

// Songs renamed "track - title" through the batch, as the preview predicted; "/" in a title
// names no path; a song without tags keeps its name, and its content.
TEST_F(FileFieldsTest, SongsAreRenamedByTrackAndTitleAsPredicted) {
    testing::writeSong(at("b.flac"), SongFormat::Flac, {.title = "Vie/Rose", .track = "3"});
    testing::writeSong(at("a.mp3"), SongFormat::Id3v24, {.title = "Ciel", .track = "1"});
    directory.write("plain.mp3", testing::untaggedSong(SongFormat::Id3v24));
    const auto before = directory.contents();
    const ChainNames chained = named("{track:2} - {title}{ext}", {"b.flac", "a.mp3", "plain.mp3"});

    const PredictedBatch predicted =
        predictBatch(chained.renames, [&] { return fileSystem.listEntries(directory.path()); });
    const BatchResult result = renameBatch(fileSystem, chained.renames);
    EXPECT_EQ(result.performed, predicted.batch.performed);
    EXPECT_EQ(directory.contents(),
              (std::map<std::string, std::string>{{"03 - Vie_Rose.flac", before.at("b.flac")},
                                                  {"01 - Ciel.mp3", before.at("a.mp3")},
                                                  {"plain.mp3", before.at("plain.mp3")}}));
}

// A text after "|" stands for a value the file lacks; a file that has it gives its own.
TEST_F(FileFieldsTest, AFallbackStandsForAMissingValue) {
    testing::writeSong(at("tagged.flac"), SongFormat::Flac, {.artist = "Nina"});
    directory.write("plain.mp3", testing::untaggedSong(SongFormat::Id3v24));
    const ChainNames chained =
        named("{artist|sans artiste} {track:3|000}{ext}", {"tagged.flac", "plain.mp3"});
    EXPECT_EQ(chained.renames[0].to, "Nina 000.flac");
    EXPECT_EQ(chained.renames[1].to, "sans artiste 000.mp3");
    EXPECT_EQ(chained.problems, (std::vector<EntryProblem>(2)));
}

// The file's own date modified, in local time, in each named format and in one of its own; its
// size in bytes.
TEST_F(FileFieldsTest, TheDateModifiedTakesEachFormatAndTheSizeIsInBytes) {
    directory.write("a.txt", "twelve bytes");
    testing::setModified(at("a.txt"), testing::localTime("2026-12-18 15:30:07"));
    const struct {
        std::string pattern;
        std::string to;
    } cases[] = {
        {"{modified}", "2026-12-18"},
        {"{modified:date}", "2026-12-18"},
        {"{modified:datetime}", "2026-12-18 15.30.07"},
        {"{modified:compact}", "20261218_153007"},
        {"{modified:ymd}", "20261218"},
        {"{modified:dmy}", "18.12.2026"},
        {"{modified:time}", "15.30.07"},
        {"{modified:%y%j-%H%M 100%%}", "26352-1530 100%"},
        {"{size}", "12"},
    };
    for (const auto& [pattern, to] : cases) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(named(pattern, {"a.txt"}).renames.at(0).to, to);
    }
}

// Photos of two cameras named "date taken, model, counter" as the camera's clock showed the
// date, whatever the time zone; a picture without Exif data keeps its name, or takes the text
// its field gives instead.
TEST_F(FileFieldsTest, PhotosGiveTheirDateTakenAndCamera) {
    testing::writeTaggedPicture(at("a.jpg"), "JPG",
                                {{"Exif.Photo.DateTimeOriginal", "2026:07:14 12:03:55"},
                                 {"Exif.Image.Model", "Canon EOS 80D"},
                                 {"Exif.Image.Orientation", "1"}});
    testing::writeTaggedPicture(at("b.png"), "PNG",
                                {{"Exif.Photo.DateTimeDigitized", "2026:07:14 09:00:01"},
                                 {"Exif.Image.Model", "Pixel/8"},
                                 {"Exif.Image.Make", "Google"},
                                 {"Exif.Photo.LensModel", "Main"}});
    testing::writePicture(at("plain.jpg"), "JPG");
    const std::vector<std::string> names = {"a.jpg", "b.png", "plain.jpg"};
    const ChainNames chained = named("{taken:datetime} {model} {n:3}{ext}", names);
    EXPECT_EQ(chained.renames[0].to, "2026-07-14 12.03.55 Canon EOS 80D 001.jpg");
    EXPECT_EQ(chained.renames[1].to, "2026-07-14 09.00.01 Pixel_8 002.png");
    EXPECT_EQ(chained.renames[2].to, "plain.jpg");
    EXPECT_EQ(chained.problems[2], (EntryProblem{kMissing, FieldKind::Taken}));

    const ChainNames fallback =
        named("{taken:%Y%j|sans date}-{make|?}-{lens|?}-{orientation|?}{ext}", names);
    EXPECT_EQ(fallback.renames[0].to, "2026195-?-?-1.jpg");
    EXPECT_EQ(fallback.renames[1].to, "2026195-Google-Main-?.png");
    EXPECT_EQ(fallback.renames[2].to, "sans date-?-?-?.jpg");
}

// Only the patterns of enabled rules ask for reading, and only tags ask for more than status.
TEST(FactsWanted, FollowTheFieldsOfTheEnabledPatterns) {
    const auto wanted = [](const RuleChain& chain) {
        const auto facts = factsWanted(chain);
        return facts ? std::optional<bool>(facts->audio) : std::nullopt;
    };
    const Rule counter{Template{{"{name} {n}{ext}"}}};
    const Rule modified{Insert{.text = {"{modified} "}}};
    const Rule title{Template{{"{title}{ext}"}}};
    EXPECT_EQ(wanted({counter}), std::nullopt);
    EXPECT_EQ(wanted({counter, modified}), std::optional(false));
    EXPECT_EQ(wanted({modified, title}), std::optional(true));
    EXPECT_EQ(wanted({counter, Rule{title.kind, false}}), std::nullopt);
    EXPECT_EQ(wanted({Rule{Template{{"{title"}}}}), std::nullopt);
}

TEST(NameSafe, ReplacesWhatANameCannotHold) {
    const struct {
        std::string value;
        std::string safe;
    } cases[] = {
        {"AC/DC", "AC_DC"},   {"Été à Paris", "Été à Paris"},
        {"a\tb\nc", "a_b_c"}, {std::string("a\0b", 3), "a_b"},
        {"x\x7fy", "x_y"},    {"c1\xc2\x85z", "c1_z"},
        {"/", "_"},
    };
    for (const auto& [value, safe] : cases) EXPECT_EQ(nameSafe(value), safe) << value;
}

}  // namespace
}  // namespace tobrelk::renaming::rules
