#include "Songs.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include <taglib/apetag.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/xiphcomment.h>

namespace tobrelk::testing {
namespace {

void appendBigEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
}

void appendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int shift = 0; shift < size * 8; shift += 8) {
        bytes += static_cast<char>((value >> shift) & 0xFF);
    }
}

// MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz, their audio all zeros.
std::string mp3Frames(int frames) {
    constexpr std::size_t kFrameBytes = 417;
    std::string frame("\xFF\xFB\x90\x44", 4);
    frame.resize(kFrameBytes, '\0');
    std::string bytes;
    for (int i = 0; i < frames; ++i) bytes += frame;
    return bytes;
}

// A FLAC stream of 16-bit stereo at 44.1 kHz, its stream information alone, then a few bytes
// for its audio.
std::string flacStream() {
    std::string bytes = "fLaC";
    bytes += std::string("\x80\x00\x00\x22", 4);  // the last block, of 34 bytes: the information
    appendBigEndian(bytes, 4096, 2);              // smallest block, in samples
    appendBigEndian(bytes, 4096, 2);              // largest block
    appendBigEndian(bytes, 0, 3);                 // smallest frame, in bytes: unknown
    appendBigEndian(bytes, 0, 3);                 // largest frame
    // 44100 Hz in 20 bits, 2 channels less one in 3, 16 bits less one in 5, 0 samples in 36.
    appendBigEndian(bytes, (44100ULL << 44) | (1ULL << 41) | (15ULL << 36), 8);
    bytes += std::string(16, '\0');  // the audio's MD5: unknown
    return bytes + std::string(16, '\0');
}

// The CRC-32 of an Ogg page: polynomial 0x04C11DB7, nothing reflected, starting from zero.
std::uint32_t oggChecksum(const std::string& page) {
    std::uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000U) != 0 ? (crc << 1) ^ 0x04C11DB7U : crc << 1;
        }
    }
    return crc;
}

enum OggFlags : unsigned char { kFirstPage = 0x02, kLastPage = 0x04 };

// An Ogg page of stream 1 holding the packets whole.
std::string oggPage(unsigned char flags, std::uint64_t granule, std::uint32_t sequence,
                    std::initializer_list<std::string> packets) {
    std::string lacing;
    std::string body;
    for (const std::string& packet : packets) {
        lacing += std::string(packet.size() / 255, '\xFF');
        lacing += static_cast<char>(packet.size() % 255);
        body += packet;
    }
    std::string page = "OggS";
    page += '\0';  // version
    page += static_cast<char>(flags);
    appendLittleEndian(page, granule, 8);
    appendLittleEndian(page, 1, 4);  // serial number
    appendLittleEndian(page, sequence, 4);
    appendLittleEndian(page, 0, 4);  // checksum, set below
    page += static_cast<char>(lacing.size());
    page += lacing + body;
    const std::uint32_t crc = oggChecksum(page);
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return page;
}

// A Vorbis comment packet's fields after its signature: a vendor and no comments.
std::string emptyComments() {
    const std::string vendor = "tobrelk tests";
    std::string fields;
    appendLittleEndian(fields, vendor.size(), 4);
    fields += vendor;
    appendLittleEndian(fields, 0, 4);
    return fields;
}

// An Ogg Vorbis stream of stereo at 44.1 kHz: its three header packets, then one page of audio.
std::string vorbisStream() {
    std::string identification("\x01vorbis", 7);
    appendLittleEndian(identification, 0, 4);  // version
    identification += '\x02';                  // channels
    appendLittleEndian(identification, 44100, 4);
    appendLittleEndian(identification, 0, 4);       // largest bit rate
    appendLittleEndian(identification, 128000, 4);  // usual bit rate
    appendLittleEndian(identification, 0, 4);       // smallest bit rate
    identification += "\xB8\x01";                   // block sizes of 256 and 2048; framing bit
    const std::string comments = "\x03vorbis" + emptyComments() + '\x01';
    const std::string setup = "\x05vorbis" + std::string(8, '\0');
    return oggPage(kFirstPage, 0, 0, {identification}) + oggPage(0, 0, 1, {comments, setup}) +
           oggPage(kLastPage, 4096, 2, {std::string(16, '\0')});
}

// An Ogg Opus stream of stereo: its two header packets, then one page of audio.
std::string opusStream() {
    std::string head = "OpusHead";
    head += '\x01';                    // version
    head += '\x02';                    // channels
    appendLittleEndian(head, 312, 2);  // samples skipped at the start
    appendLittleEndian(head, 48000, 4);
    appendLittleEndian(head, 0, 2);  // gain
    head += '\0';                    // channel mapping
    return oggPage(kFirstPage, 0, 0, {head}) + oggPage(0, 0, 1, {"OpusTags" + emptyComments()}) +
           oggPage(kLastPage, 960 + 312, 2, {std::string(16, '\0')});
}

std::string box(const char* type, const std::string& content) {
    std::string bytes;
    appendBigEndian(bytes, 8 + content.size(), 4);
    return bytes + type + content;
}

// An M4A file: its type, a movie header without tracks, and a few bytes of media data.
std::string m4aFile() {
    std::string movieHeader;
    appendBigEndian(movieHeader, 0, 4);  // version and flags
    appendBigEndian(movieHeader, 0, 4);  // created
    appendBigEndian(movieHeader, 0, 4);  // modified
    appendBigEndian(movieHeader, 44100, 4);
    appendBigEndian(movieHeader, 0, 4);           // duration
    appendBigEndian(movieHeader, 0x00010000, 4);  // rate 1.0
    appendBigEndian(movieHeader, 0x0100, 2);      // volume 1.0
    movieHeader += std::string(10, '\0');
    for (const std::uint32_t cell :
         {0x00010000U, 0U, 0U, 0U, 0x00010000U, 0U, 0U, 0U, 0x40000000U}) {
        appendBigEndian(movieHeader, cell, 4);
    }
    movieHeader += std::string(24, '\0');
    appendBigEndian(movieHeader, 1, 4);  // next track
    return box("ftyp", "M4A " + std::string(4, '\0') + "M4A mp42isom") +
           box("moov", box("mvhd", movieHeader)) + box("mdat", std::string(16, '\0'));
}

TagLib::PropertyMap propertiesOf(const SongTags& tags) {
    TagLib::PropertyMap properties;
    const std::pair<const char*, const std::string*> fields[] = {
        {"ARTIST", &tags.artist},     {"ALBUMARTIST", &tags.albumArtist},
        {"ALBUM", &tags.album},       {"TITLE", &tags.title},
        {"TRACKNUMBER", &tags.track}, {"DISCNUMBER", &tags.disc},
        {"DATE", &tags.date},         {"GENRE", &tags.genre},
    };
    for (const auto& [key, value] : fields) {
        if (!value->empty()) properties[key] = TagLib::String(*value, TagLib::String::UTF8);
    }
    return properties;
}

// The file TagLib opened, checked.
template <typename File>
File& opened(File& file) {
    if (!file.isValid()) throw std::runtime_error("TagLib cannot read the song it is to tag");
    return file;
}

void saved(bool done) {
    if (!done) throw std::runtime_error("TagLib cannot save the song's tags");
}

// Vorbis comments with the tags, then their extra entries.
void setComments(TagLib::Ogg::XiphComment& comments, const SongTags& tags) {
    comments.setProperties(propertiesOf(tags));
    for (int i = 0; i < tags.extraEntries; ++i) comments.addField("NOTE", "x", false);
}

// An MP3 with the tags in the tag the format names alone.
void tagMp3(const std::string& path, SongFormat format, const SongTags& tags) {
    TagLib::MPEG::File file(path.c_str(), false);
    opened(file);
    TagLib::ID3v1::Tag& id3v1 = *file.ID3v1Tag(true);
    TagLib::APE::Tag& ape = *file.APETag(true);
    file.setProperties(propertiesOf(tags));
    // ID3v1 holds the year and track as numbers, which the library's mapping takes from plain
    // numbers alone.
    id3v1.setYear(static_cast<unsigned>(std::atoi(tags.date.c_str())));
    id3v1.setTrack(static_cast<unsigned>(std::atoi(tags.track.c_str())));
    ape.setProperties(propertiesOf(tags));
    for (int i = 0; i < tags.extraEntries; ++i) {
        const TagLib::String note = "NOTE" + TagLib::String::number(i);
        file.ID3v2Tag(true)->addFrame(new TagLib::ID3v2::UserTextIdentificationFrame(
            note, TagLib::StringList("x"), TagLib::String::UTF8));
        ape.addValue(note, "x");
    }
    switch (format) {
        case SongFormat::Id3v1:
            return saved(file.save(TagLib::MPEG::File::ID3v1, TagLib::File::StripOthers));
        case SongFormat::Ape:
            return saved(file.save(TagLib::MPEG::File::APE, TagLib::File::StripOthers));
        default:
            return saved(
                file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                          format == SongFormat::Id3v23 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4));
    }
}

}  // namespace

const char* extensionOf(SongFormat format) {
    switch (format) {
        case SongFormat::Id3v1:
        case SongFormat::Id3v23:
        case SongFormat::Id3v24:
        case SongFormat::Ape:
            return ".mp3";
        case SongFormat::Flac:
            return ".flac";
        case SongFormat::Vorbis:
            return ".ogg";
        case SongFormat::Opus:
            return ".opus";
        case SongFormat::M4a:
            return ".m4a";
    }
    return "";
}

void PrintTo(SongFormat format, std::ostream* out) {
    static const char* const kNames[] = {"ID3v1", "ID3v2.3",    "ID3v2.4", "APE",
                                         "FLAC",  "Ogg Vorbis", "Opus",    "M4A"};
    *out << kNames[static_cast<int>(format)];
}

std::string untaggedSong(SongFormat format, int frames) {
    switch (format) {
        case SongFormat::Id3v1:
        case SongFormat::Id3v23:
        case SongFormat::Id3v24:
        case SongFormat::Ape:
            return mp3Frames(frames);
        case SongFormat::Flac:
            return flacStream();
        case SongFormat::Vorbis:
            return vorbisStream();
        case SongFormat::Opus:
            return opusStream();
        case SongFormat::M4a:
            return m4aFile();
    }
    return {};
}

void writeSong(const std::string& path, SongFormat format, const SongTags& tags) {
    if (!(std::ofstream(path, std::ios::binary | std::ios::trunc) << untaggedSong(format))) {
        throw std::runtime_error("cannot write " + path);
    }
    switch (format) {
        case SongFormat::Id3v1:
        case SongFormat::Id3v23:
        case SongFormat::Id3v24:
        case SongFormat::Ape:
            return tagMp3(path, format, tags);
        case SongFormat::Flac: {
            TagLib::FLAC::File file(path.c_str(), false);
            setComments(*opened(file).xiphComment(true), tags);
            return saved(file.save());
        }
        case SongFormat::Vorbis: {
            TagLib::Ogg::Vorbis::File file(path.c_str(), false);
            setComments(*opened(file).tag(), tags);
            return saved(file.save());
        }
        case SongFormat::Opus: {
            TagLib::Ogg::Opus::File file(path.c_str(), false);
            setComments(*opened(file).tag(), tags);
            return saved(file.save());
        }
        case SongFormat::M4a: {
            TagLib::MP4::File file(path.c_str(), false);
            opened(file).setProperties(propertiesOf(tags));
            return saved(file.save());
        }
    }
}

}  // namespace tobrelk::testing
