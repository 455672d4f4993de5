#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "EnteredDirectory.h"
#include "Pictures.h"
#include "Songs.h"
#include "processing/ListOrder.h"

namespace tobrelk::processing {
namespace {

using testing::ExifDates;
using testing::localTime;
using testing::setModified;
using testing::writePicture;

class ListOrderTest : public testing::EnteredDirectoryTest {
  protected:
    // The entries in the order given.
    static std::vector<std::string> inOrder(const std::vector<std::string>& entries,
                                            const ListOrder& order) {
        std::vector<std::string> sorted;
        for (const std::uint32_t i : order) sorted.push_back(entries[i]);
        return sorted;
    }

    static bool goOn(std::size_t, std::size_t) { return true; }
};

// Two cameras' photos interleave by the moment each was taken: sub-seconds part two photos of
// one second, an offset turns a later clock time into an earlier moment (11:30 at +02:00 comes
// before 11:00 here), a scan has only its
// digitized date. A text file and a corrupt JPEG fall back on their modification time; a
// report line and a file gone keep their order after the files.
TEST_F(ListOrderTest, DateTakenInterleavesCamerasAndPlacesTheUndatedByModification) {
    writePicture(at("camera-a-1.jpg"), "JPG", {"2024:05:01 10:00:00", "", "", ""});
    writePicture(at("camera-b-1.png"), "PNG", {"2024:05:01 10:00:05", "25", "", ""});
    writePicture(at("camera-b-2.jpg"), "JPG", {"2024:05:01 10:00:05", "5", "", ""});
    writePicture(at("camera-a-2.png"), "PNG", {"2024:05:01 11:30:00", "", "+02:00", ""});
    writePicture(at("scan.jpg"), "JPG", {"", "", "", "2024:05:01 10:20:00"});
    directory.write("notes.txt", "no picture");
    setModified(at("notes.txt"), localTime("2024-05-01 10:15:00"));
    writePicture(at("corrupt.jpg"), "JPG", {"2020:01:01 00:00:00", "", "", ""});
    std::string corrupt = directory.read("corrupt.jpg");
    corrupt.resize(40);
    directory.write("corrupt.jpg", corrupt);
    setModified(at("corrupt.jpg"), localTime("2024-05-01 11:00:00"));
    writePicture(at("late.jpg"), "JPG", {"2024:05:01 13:00:00", "", "", ""});

    const std::vector<std::string> entries = {
        "late.jpg",       "camera-a-2.png", "gone.jpg", "camera-b-2.jpg", "scan.jpg: 120",
        "camera-b-1.png", "notes.txt",      "scan.jpg", "corrupt.jpg",    "camera-a-1.jpg"};
    const auto sorted = orderByDateTaken(entries, fileSystem, goOn);
    ASSERT_TRUE(sorted);
    EXPECT_EQ(inOrder(entries, sorted->order),
              (std::vector<std::string>{"camera-a-1.jpg", "camera-b-1.png", "camera-b-2.jpg",
                                        "notes.txt", "scan.jpg", "camera-a-2.png", "corrupt.jpg",
                                        "late.jpg", "gone.jpg", "scan.jpg: 120"}));
    EXPECT_EQ(sorted->withoutDate, 2U);
}

// Photos of one burst share their date: they keep the list's order, whichever it is.
TEST_F(ListOrderTest, EqualDatesKeepTheListsOrder) {
    for (const char* name : {"x.jpg", "y.jpg", "z.jpg"}) {
        writePicture(at(name), "JPG", {"2023:12:24 18:00:00", "", "", ""});
    }
    for (const std::vector<std::string>& entries :
         {std::vector<std::string>{"z.jpg", "x.jpg", "y.jpg"},
          std::vector<std::string>{"y.jpg", "z.jpg", "x.jpg"}}) {
        const auto sorted = orderByDateTaken(entries, fileSystem, goOn);
        ASSERT_TRUE(sorted);
        EXPECT_EQ(inOrder(entries, sorted->order), entries);
        EXPECT_EQ(sorted->withoutDate, 0U);
    }
}

// Stopping the reading gives no order, and no file is read after the answer: the progress,
// asked between the reads of a file too, never hears of a third.
TEST_F(ListOrderTest, StoppedReadingGivesNoOrder) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) writePicture(at(name), "JPG");
    std::size_t furthest = 0;
    const auto sorted = orderByDateTaken({"c.jpg", "b.jpg", "a.jpg"}, fileSystem,
                                         [&furthest](std::size_t done, std::size_t total) {
                                             furthest = std::max(furthest, done);
                                             EXPECT_EQ(total, 3U);
                                             return done < 2;
                                         });
    EXPECT_FALSE(sorted);
    EXPECT_EQ(furthest, 2U);
}

// Digits as numbers, case and accents after the letters, then the bytes: a name in NFC and the
// same in NFD sort side by side in a fixed order, and names that are not UTF-8 too.
TEST_F(ListOrderTest, NamesSortNaturallyAndTotally) {
    const std::string nfc = "\xc3\xa9t\xc3\xa9.jpg";
    const std::string nfd = "e\xcc\x81te\xcc\x81.jpg";
    const std::vector<std::string> entries = {
        "img10.jpg", "\xff.jpg", "Img2.jpg", nfc,          "img1.jpg",  "ete.jpg", "\xfe.jpg",
        nfd,         "IMG2.jpg", "img2.jpg", "report: 12", "zebre.jpg", "Ab.jpg",  "b.jpg"};
    for (const auto& name : entries) {
        if (name != "report: 12") directory.write(name);
    }
    const ListOrder order = orderByName(entries, fileSystem);
    EXPECT_EQ(inOrder(entries, order),
              (std::vector<std::string>{"Ab.jpg", "b.jpg", "ete.jpg", nfd, nfc, "img1.jpg",
                                        "IMG2.jpg", "Img2.jpg", "img2.jpg", "img10.jpg",
                                        "zebre.jpg", "\xfe.jpg", "\xff.jpg", "report: 12"}));
}

TEST_F(ListOrderTest, SizeAndModificationComeFromTheListing) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"big.bin", std::string(300, 'x')}, {"small.bin", "x"}, {"mid.bin", std::string(20, 'x')}};
    for (const auto& [name, content] : files) directory.write(name, content);
    setModified(at("big.bin"), localTime("2020-01-01 00:00:00"));
    setModified(at("small.bin"), localTime("2022-01-01 00:00:00"));
    setModified(at("mid.bin"), localTime("2021-01-01 00:00:00"));
    const std::vector<std::string> entries = {"gone.bin", "mid.bin", "small.bin", "big.bin"};
    EXPECT_EQ(inOrder(entries, orderBySize(entries, fileSystem)),
              (std::vector<std::string>{"small.bin", "mid.bin", "big.bin", "gone.bin"}));
    EXPECT_EQ(inOrder(entries, orderByModification(entries, fileSystem)),
              (std::vector<std::string>{"big.bin", "mid.bin", "small.bin", "gone.bin"}));
}

// Songs of two albums, in MP3 and FLAC, go by album, disc and track; a song without a track
// after its album's, one without an album after the albums; a text file, which has no tags, is
// counted and goes after the songs; a file gone and a report line keep their order after them.
TEST_F(ListOrderTest, AlbumAndTrackOrderSongsAndCountTheFilesWithoutTags) {
    using testing::SongFormat;
    const std::vector<std::tuple<std::string, SongFormat, testing::SongTags>> songs = {
        {"b-2.mp3", SongFormat::Id3v24, {.album = "Bleu", .track = "2"}},
        {"a-x.flac", SongFormat::Flac, {.album = "Azur"}},
        {"b-1.flac", SongFormat::Flac, {.album = "Bleu", .track = "1/9"}},
        {"a-2-1.mp3", SongFormat::Id3v23, {.album = "Azur", .track = "1", .disc = "2/2"}},
        {"a-1-3.mp3", SongFormat::Id3v1, {.album = "Azur", .track = "3"}},
        {"loose.mp3", SongFormat::Id3v24, {.title = "Seul", .track = "7"}},
    };
    for (const auto& [name, format, tags] : songs) testing::writeSong(at(name), format, tags);
    directory.write("notes.txt", "no song");
    const std::vector<std::string> entries = {"notes.txt", "b-2.mp3",   "gone.mp3",
                                              "a-x.flac",  "b-1.flac",  "a-2-1.mp3",
                                              "x: 12",     "a-1-3.mp3", "loose.mp3"};
    const auto sorted = orderByAlbumAndTrack(entries, fileSystem, goOn);
    ASSERT_TRUE(sorted);
    EXPECT_EQ(inOrder(entries, sorted->order),
              (std::vector<std::string>{"a-1-3.mp3", "a-x.flac", "a-2-1.mp3", "b-1.flac", "b-2.mp3",
                                        "loose.mp3", "notes.txt", "gone.mp3", "x: 12"}));
    EXPECT_EQ(sorted->withoutTags, 1U);

    EXPECT_FALSE(orderByAlbumAndTrack(entries, fileSystem, [](auto, auto) { return false; }));
}

struct MoveCase {
    std::vector<std::uint32_t> moved;
    std::size_t before;
    ListOrder expected;
};

// One entry up or down a place, several taken from apart to the start, the middle or the end,
// and a drop onto their own place that changes nothing.
TEST(OrderMovingEntries, PutsTheMovedEntriesTogetherBeforeTheGivenOne) {
    const std::vector<MoveCase> cases = {
        {{2}, 1, {0, 2, 1, 3, 4}},    {{2}, 4, {0, 1, 3, 2, 4}},    {{1, 3}, 0, {1, 3, 0, 2, 4}},
        {{0, 4}, 2, {1, 0, 4, 2, 3}}, {{0, 2}, 5, {1, 3, 4, 0, 2}}, {{1, 2}, 2, {0, 1, 2, 3, 4}},
    };
    for (const auto& [moved, before, expected] : cases) {
        EXPECT_EQ(orderMovingEntries(5, moved, before), expected)
            << "moving " << moved.size() << " before " << before;
    }
}

struct ShiftCase {
    std::vector<std::uint32_t> shifted;
    int places;
    ListOrder expected;
};

// One entry, a group and entries apart go one place past their neighbour; a group at the end
// it goes towards stays, and so do the others with it.
TEST(OrderShiftingEntries, MovesEachShiftedEntryOnePlacePastItsNeighbour) {
    const std::vector<ShiftCase> cases = {
        {{2}, -1, {0, 2, 1, 3, 4}},   {{2}, 1, {0, 1, 3, 2, 4}},     {{2, 3}, -1, {0, 2, 3, 1, 4}},
        {{1, 3}, 1, {0, 2, 1, 4, 3}}, {{1, 3}, -1, {1, 0, 3, 2, 4}}, {{0, 3}, -1, {0, 1, 2, 3, 4}},
        {{2, 4}, 1, {0, 1, 2, 3, 4}}, {{}, 1, {0, 1, 2, 3, 4}},
    };
    for (const auto& [shifted, places, expected] : cases) {
        EXPECT_EQ(orderShiftingEntries(5, shifted, places), expected)
            << "shifting " << shifted.size() << " by " << places;
    }
}

TEST(ReversedOrder, PutsTheLastFirst) {
    EXPECT_EQ(reversedOrder(4), (ListOrder{3, 2, 1, 0}));
    EXPECT_TRUE(reversedOrder(0).empty());
}

}  // namespace
}  // namespace tobrelk::processing
