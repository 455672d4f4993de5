#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "processing/MusicOrder.h"

namespace tobrelk::processing {
namespace {

using Tags = std::optional<platform::AudioTags>;

// A song of `album` (none for "") on `disc` (none for 0) at `track` (none for 0), titled so
// that the test can tell it.
Tags song(const std::string& title, const std::string& album, std::uint32_t disc,
          std::uint32_t track) {
    platform::AudioTags tags;
    tags.title = title;
    if (!album.empty()) tags.album = album;
    if (disc != 0) tags.disc = disc;
    if (track != 0) tags.track = track;
    return tags;
}

// The titles in the order (an entry without tags as "-").
std::vector<std::string> titlesInOrder(const std::vector<Tags>& songs) {
    std::vector<std::string> titles;
    for (const std::uint32_t i : orderByAlbumAndTrack(songs)) {
        titles.push_back(songs[i] ? songs[i]->title.value_or("?") : "-");
    }
    return titles;
}

// Songs go by album as names do (numbers as numbers; albums that differ by case alone are one),
// then by disc, then by track; songs alike keep their order.
TEST(MusicOrder, SongsGoByAlbumThenDiscThenTrack) {
    const std::vector<Tags> songs = {
        song("B2", "Vol. 10", 1, 2), song("A3", "Vol. 2", 1, 3),  song("C1", "Été", 0, 1),
        song("A1", "Vol. 2", 1, 1),  song("B1", "Vol. 10", 1, 1), song("A4", "vol. 2", 2, 1),
        song("C2", "été", 0, 2),     song("A2", "Vol. 2", 1, 2),  song("A2 again", "Vol. 2", 1, 2),
    };
    EXPECT_EQ(titlesInOrder(songs), (std::vector<std::string>{"C1", "C2", "A1", "A2", "A2 again",
                                                              "A3", "A4", "B1", "B2"}));
}

// A song naming no disc is on the first; one without a track comes after those of its album
// and disc that have one, one without an album after all albums, and an entry whose tags could
// not be read after every song, in its order.
TEST(MusicOrder, MissingValuesComeAfterPresentOnes) {
    const std::vector<Tags> songs = {
        std::nullopt,
        song("no album 2", "", 0, 2),
        song("disc 2", "Nadir", 2, 1),
        song("no track", "Nadir", 1, 0),
        song("no disc", "Nadir", 0, 2),
        song("first", "Nadir", 1, 1),
        song("no album 1", "", 0, 1),
        std::nullopt,
        song("third", "Nadir", 1, 3),
    };
    EXPECT_EQ(titlesInOrder(songs),
              (std::vector<std::string>{"first", "no disc", "third", "no track", "disc 2",
                                        "no album 1", "no album 2", "-", "-"}));
}

}  // namespace
}  // namespace tobrelk::processing
