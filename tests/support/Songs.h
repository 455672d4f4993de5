#pragma once

#include <ostream>
#include <string>

namespace tobrelk::testing {

// The kinds of song files the tests make, by the tag they hold: MP3s with ID3v1, ID3v2.3,
// ID3v2.4 or APE tags, and the other formats with their own.
enum class SongFormat { Id3v1, Id3v23, Id3v24, Ape, Flac, Vorbis, Opus, M4a };

// A file name's extension for the format, with its dot.
const char* extensionOf(SongFormat format);
void PrintTo(SongFormat format, std::ostream* out);

// The values a song is tagged with, as texts; an empty one is left out.
struct SongTags {
    std::string artist;
    std::string albumArtist;
    std::string album;
    std::string title;
    std::string track;
    std::string disc;
    std::string date;
    std::string genre;
    // Entries the tag holds besides, as a crafted tag would: ID3v2 frames of their own, APE
    // items, Vorbis comments; none in ID3v1 or M4A.
    int extraEntries = 0;
};

// The bytes of a small untagged file of the format: a few frames of silence-like audio of an
// MP3, the stream information of a FLAC, the header pages of an Ogg stream, the boxes of an
// M4A. `frames` sets how many MP3 frames there are (417 bytes each).
std::string untaggedSong(SongFormat format, int frames = 4);
// Writes an untagged file of the format at `path`, then its tags through TagLib, in the tag
// the format names (an MP3's other tags stripped).
void writeSong(const std::string& path, SongFormat format, const SongTags& tags);

}  // namespace tobrelk::testing
