#pragma once

#include <optional>
#include <vector>

#include "ListOrder.h"
#include "platform/AudioTags.h"

namespace tobrelk::processing {

// The order of songs on their albums, for the sort by album and track number, of the entries
// whose tags are `tags` (none where they could not be read: a file gone, or no regular one).
// Songs go by album, as a French reader orders names, then by disc (a song that names none is
// on the first), then by track; a song without an album comes after those with one, a song
// without a track after those of its album and disc that have one. The entries without tags
// keep their order after the songs; songs alike keep theirs.
ListOrder orderByAlbumAndTrack(const std::vector<std::optional<platform::AudioTags>>& tags);

}  // namespace tobrelk::processing
