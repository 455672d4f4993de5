#include "TagEntries.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <taglib/id3v2extendedheader.h>
#include <taglib/id3v2frame.h>
#include <taglib/id3v2header.h>
#include <taglib/id3v2synchdata.h>

namespace tobrelk::platform {
namespace {

using ByteCopy = std::vector<unsigned char>;

// A copy of what the file holds there, fewer bytes where it ends: a read's bytes last only
// until the next.
ByteCopy take(ByteSource& file, std::int64_t offset, std::size_t length) {
    if (offset < 0) return {};
    const auto bytes = file.bytesUpTo(static_cast<std::uint64_t>(offset), length);
    return {bytes.begin(), bytes.end()};
}

bool startsWith(const ByteCopy& bytes, std::string_view start) {
    return bytes.size() >= start.size() &&
           std::equal(start.begin(), start.end(), bytes.begin(),
                      [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
}

// The number of `size` bytes at `offset`, least significant first, or most; none where they end
// before it.
std::optional<std::uint32_t> numberAt(const ByteCopy& bytes, std::size_t offset, std::size_t size,
                                      bool littleEndian) {
    if (bytes.size() < offset + size) return std::nullopt;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t place = littleEndian ? offset + size - 1 - i : offset + i;
        number = (number << 8) | bytes[place];
    }
    return number;
}

TagLib::ByteVector byteVector(const ByteCopy& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size())};
}

// Where `mark` first begins in the kilobyte from `from`: the library's checks of a format look
// for it there, then its reading of the file from there on.
std::optional<std::int64_t> findNear(ByteSource& file, std::int64_t from, std::string_view mark) {
    const auto bytes = file.bytesUpTo(static_cast<std::uint64_t>(from), 1024);
    const auto found =
        std::search(bytes.begin(), bytes.end(), mark.begin(), mark.end(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
    if (found == bytes.end()) return std::nullopt;
    return from + (found - bytes.begin());
}

// The library's reading of an ID3v2 frame's header, which it keeps to its frames.
struct FrameHeaderAccess : TagLib::ID3v2::Frame {
    using TagLib::ID3v2::Frame::Header;
};

// Whether the ID3v2 tag at `at` holds more than kMostTagEntries frames, walked as the library
// walks them, through its own reading of headers.
bool id3v2Overflows(ByteSource& file, std::int64_t at) {
    const ByteCopy head = take(file, at, TagLib::ID3v2::Header::size());
    if (!startsWith(head, "ID3")) return false;
    const TagLib::ID3v2::Header header(byteVector(head));
    // A frame takes at least a header and a byte: a smaller tag cannot hold too many.
    const unsigned version = header.majorVersion();
    const std::size_t frameHeader = TagLib::ID3v2::Frame::headerSize(version);
    if (header.tagSize() < kMostTagEntries * (frameHeader + 1)) return false;
    TagLib::ByteVector data = byteVector(take(
        file, at + static_cast<std::int64_t>(TagLib::ID3v2::Header::size()), header.tagSize()));
    if (header.unsynchronisation() && version <= 3) data = TagLib::ID3v2::SynchData::decode(data);
    std::size_t position = 0;
    std::size_t end = data.size();
    if (header.extendedHeader()) {
        TagLib::ID3v2::ExtendedHeader extended;
        extended.setData(data);
        if (extended.size() <= data.size()) position = extended.size();
    }
    if (header.footerPresent() && end - position >= TagLib::ID3v2::Header::size()) {
        end -= TagLib::ID3v2::Header::size();
    }
    for (std::uint32_t frames = 0; position + frameHeader < end && data.at(position) != 0;
         ++frames) {
        if (frames == kMostTagEntries) return true;
        const FrameHeaderAccess::Header frame(data.mid(position), version);
        if (frame.frameSize() == 0) return false;
        position += frameHeader + frame.frameSize();
    }
    return false;
}

// Whether a count of Vorbis comments (the little-endian number `count` holds) declares more
// than kMostTagEntries fields.
bool commentsOverflow(const ByteCopy& count) {
    const auto fields = numberAt(count, 0, 4, true);
    return fields && *fields > kMostTagEntries;
}

// The bytes from `from` of the Ogg stream's second packet, up to `length` of them: the stream
// begins with the first page the library finds, and its first packet ends where its pages'
// lacing values first fall below 255.
ByteCopy secondPacketBytes(ByteSource& file, std::size_t from, std::size_t length) {
    ByteCopy bytes;
    int packetsEnded = 0;
    // Where the next segment of the second packet begins in it.
    std::size_t position = 0;
    const auto firstPage = findNear(file, 0, "OggS");
    if (!firstPage) return bytes;
    std::int64_t page = *firstPage;
    for (;;) {
        const ByteCopy header = take(file, page, 27);
        if (header.size() < 27 || !startsWith(header, "OggS")) return bytes;
        const ByteCopy lacing = take(file, page + 27, header[26]);
        if (lacing.size() < header[26]) return bytes;
        std::int64_t segment = page + 27 + header[26];
        for (const unsigned char lace : lacing) {
            if (packetsEnded == 1) {
                const std::size_t first = std::max(from, position);
                const std::size_t last = std::min(from + length, position + lace);
                if (first < last) {
                    const ByteCopy part = take(
                        file, segment + static_cast<std::int64_t>(first - position), last - first);
                    bytes.insert(bytes.end(), part.begin(), part.end());
                }
                position += lace;
            }
            segment += lace;
            if ((lace < 255 && ++packetsEnded == 2) || bytes.size() >= length) return bytes;
        }
        page = segment;
    }
}

}  // namespace

bool mp3TagsOverflow(ByteSource& file) {
    // The library looks for an ID3v2 tag up to the first MPEG frame, which the format's check
    // found in the first kilobyte.
    const ByteCopy start = take(file, 0, 1024 + 2);
    for (std::size_t at = 0; at + 3 <= start.size(); ++at) {
        if (start[at] == 'I' && start[at + 1] == 'D' && start[at + 2] == '3' &&
            id3v2Overflows(file, static_cast<std::int64_t>(at))) {
            return true;
        }
    }
    // An APE tag ends the file, or comes just before an ID3v1 tag of 128 bytes.
    for (const std::int64_t fromEnd : {32, 128 + 32}) {
        const ByteCopy footer = take(file, static_cast<std::int64_t>(file.size()) - fromEnd, 32);
        const auto items = numberAt(footer, 16, 4, true);
        if (startsWith(footer, "APETAGEX") && items && *items > kMostTagEntries) return true;
    }
    return false;
}

bool flacTagsOverflow(ByteSource& file) {
    std::int64_t block = 0;
    const ByteCopy head = take(file, 0, TagLib::ID3v2::Header::size());
    if (startsWith(head, "ID3")) {
        if (id3v2Overflows(file, 0)) return true;
        block = TagLib::ID3v2::Header(byteVector(head)).completeTagSize();
    }
    const auto stream = findNear(file, block, "fLaC");
    if (!stream) return false;
    block = *stream + 4;
    // Each metadata block: a byte of its type (with the last block's flag), its length in
    // three, then its data. The first of Vorbis comments is the library's.
    constexpr unsigned kVorbisComment = 4;
    for (;;) {
        const ByteCopy header = take(file, block, 4);
        const auto length = numberAt(header, 1, 3, false);
        if (!length) return false;
        if ((header[0] & 0x7F) == kVorbisComment) {
            const auto vendor = numberAt(take(file, block + 4, 4), 0, 4, true);
            return vendor && commentsOverflow(take(file, block + 8 + *vendor, 4));
        }
        if ((header[0] & 0x80) != 0) return false;
        block += 4 + *length;
    }
}

bool oggCommentsOverflow(ByteSource& file) {
    // "\x03vorbis" or "OpusTags", then the comments: their vendor's length, their vendor and
    // their count.
    const std::size_t comments = startsWith(secondPacketBytes(file, 0, 8), "OpusTags") ? 8 : 7;
    const auto vendor = numberAt(secondPacketBytes(file, comments, 4), 0, 4, true);
    return vendor && commentsOverflow(secondPacketBytes(file, comments + 4 + *vendor, 4));
}

}  // namespace tobrelk::platform
