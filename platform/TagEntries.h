#pragma once

#include <cstdint>

#include "ByteSource.h"

namespace tobrelk::platform {

// The most entries a tag may declare: frames of an ID3v2 tag, fields of Vorbis comments, items
// of an APE tag. The library makes an object of every entry it parses, and a crafted tag of
// 16 MB of tiny entries took it half a minute and 800 MB; taggers write tens of entries.
inline constexpr std::uint32_t kMostTagEntries = 4096;

// Whether the tags of an MP3 declare more entries than kMostTagEntries: an ID3v2 tag where
// the library looks for one at its start, or an APE tag at its end.
bool mp3TagsOverflow(ByteSource& file);
// Of a FLAC file: an ID3v2 tag at its start, or its Vorbis comments.
bool flacTagsOverflow(ByteSource& file);
// Of an Ogg Vorbis or Opus file: its comments, the stream's second packet.
bool oggCommentsOverflow(ByteSource& file);

}  // namespace tobrelk::platform
