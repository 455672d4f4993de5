#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ByteSource.h"
#include "EachFile.h"
#include "FileName.h"

namespace tobrelk::platform {

// What the tags of a song say of it: each value as its tags hold it, none where they hold none
// (or only blanks, or a number that is no whole number above zero). Texts are UTF-8, as the
// tags held them: a name is made of them elsewhere.
struct AudioTags {
    std::optional<std::string> artist;
    std::optional<std::string> albumArtist;
    std::optional<std::string> album;
    std::optional<std::string> title;
    // "3/12" is track 3.
    std::optional<std::uint32_t> track;
    std::optional<std::uint32_t> disc;
    // The year a date such as "2024-05-01" begins with.
    std::optional<std::uint32_t> year;
    std::optional<std::string> genre;

    bool operator==(const AudioTags&) const = default;
};

// The tags of the file `name` of the directory open at `directory` (AT_FDCWD for the current
// one): ID3v2 (2.3 and 2.4), APE and ID3v1 in MP3, Vorbis comments in FLAC, Ogg Vorbis and
// Opus, the item list of M4A, the format known by the file's start (by its extension only for
// an MP3 that begins with an ID3v2 tag, or an M4A).
// Where a file holds several tags, each value comes from the richest that holds it (ID3v2
// before ID3v1). Only a bounded part of the file is read: a damaged or hostile file gives the
// values read before it went wrong, or none. None when the name holds no regular file (a FIFO
// or a device is never waited on) or cannot be opened. `stop` is asked before each read of the
// file: once it answers true, the values read so far are all. Never throws.
std::optional<AudioTags> readAudioTags(int directory, const FileName& name,
                                       const StopAsked& stop = {});

// The tags of each of `names`, files of `directory` opened through one descriptor of it, as
// readAudioTags reads them, by as many threads as the machine has cores (at most 8). None when
// `progress` stopped the reading. Throws FileSystemError when the directory cannot be opened.
std::optional<std::vector<std::optional<AudioTags>>> readAudioTagsOf(
    const std::string& directory, const std::vector<FileName>& names, const ReadProgress& progress);

}  // namespace tobrelk::platform
