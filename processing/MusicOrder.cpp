/*
 * Puts songs in album order from tags already read. Each tagged entry becomes a record holding its
 * collation key, disc, track and index; the records are sorted and their indexes written out, then
 * those of the untagged entries, kept aside in list order.
 */
#include "MusicOrder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include <QCollatorSortKey>
#include <QString>

#include "NaturalOrder.h"

namespace tobrelk::processing {
namespace {

// Where a song goes: what it is compared by, each missing value after every present one.
struct Place {
    // Built once per song, so the sort compares ready keys instead of collating the names again at
    // each comparison.
    std::optional<QCollatorSortKey> album;
    std::uint32_t disc;
    std::uint64_t track;
    std::uint32_t entry;
};

bool comesBefore(const Place& a, const Place& b) {
    if (a.album.has_value() != b.album.has_value()) return a.album.has_value();
    if (a.album) {
        if (const int byAlbum = a.album->compare(*b.album); byAlbum != 0) return byAlbum < 0;
    }
    if (a.disc != b.disc) return a.disc < b.disc;
    return a.track < b.track;
}

}  // namespace

ListOrder orderByAlbumAndTrack(const std::vector<std::optional<platform::AudioTags>>& tags) {
    const QCollator collator = naturalCollator();
    std::vector<Place> songs;
    ListOrder others;
    for (std::uint32_t i = 0; i < tags.size(); ++i) {
        if (!tags[i]) {
            others.push_back(i);
            continue;
        }
        const auto& [album, disc, track] = std::tie(tags[i]->album, tags[i]->disc, tags[i]->track);
        // The largest 64-bit number stands for a missing track. With tags B/1, none, A/no track,
        // A/2, the result is 3, 2, 0, 1.
        songs.push_back(
            {album ? std::optional(collator.sortKey(QString::fromStdString(*album))) : std::nullopt,
             disc.value_or(1),
             track ? std::uint64_t{*track} : std::numeric_limits<std::uint64_t>::max(), i});
    }
    std::stable_sort(songs.begin(), songs.end(), comesBefore);
    ListOrder order;
    order.reserve(tags.size());
    for (const Place& song : songs) order.push_back(song.entry);
    order.insert(order.end(), others.begin(), others.end());
    return order;
}

}  // namespace tobrelk::processing
