#include "ExifPlace.h"

#include <algorithm>
#include <string_view>

#include "JpegExif.h"

namespace tobrelk::platform {
namespace {

using PlaceKind = ExifPlace::Kind;

std::string_view textOf(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool startsWith(ByteSource& file, std::uint64_t offset, std::string_view start) {
    return textOf(file.bytesAt(offset, start.size())) == start;
}

std::uint32_t bigEndian(Bytes bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t littleEndian(Bytes bytes) {
    return std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[1]} << 8 | bytes[0];
}

// A PNG's chunks, up to its end: an eXIf chunk, or a text chunk of Exif data as some programs
// and the library write it.
ExifPlace inPng(ByteSource& file) {
    constexpr std::uint64_t kChunkFrame = 12;
    std::uint64_t position = 8;
    for (;;) {
        const Bytes header = file.bytesAt(position, 8);
        if (header.empty()) return {PlaceKind::None};
        const std::uint64_t length = bigEndian(header);
        const std::string_view type = textOf(header.subspan(4));
        if (type == "IEND") return {PlaceKind::None};
        if (file.size() - position < length + kChunkFrame) return {PlaceKind::None};
        if (type == "eXIf") return {PlaceKind::Tiff, position + 8, length};
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") {
            for (const std::string_view keyword :
                 {"Raw profile type exif", "Raw profile type APP1"}) {
                if (length > keyword.size() && startsWith(file, position + 8, keyword) &&
                    startsWith(file, position + 8 + keyword.size(), std::string_view("\0", 1))) {
                    return {PlaceKind::PngText, position, length + kChunkFrame};
                }
            }
        }
        position += length + kChunkFrame;
    }
}

// A WebP's RIFF chunks, up to its end: its EXIF chunk holds a TIFF structure, after an Exif
// header where some programs put one.
ExifPlace inWebp(ByteSource& file) {
    std::uint64_t position = 12;
    for (;;) {
        const Bytes header = file.bytesAt(position, 8);
        if (header.empty()) return {PlaceKind::None};
        const std::uint64_t length = littleEndian(header.subspan(4));
        const bool exif = textOf(header.first(4)) == "EXIF";
        position += 8;
        if (file.size() - position < length) return {PlaceKind::None};
        if (exif) {
            const std::uint64_t skipped =
                startsWith(file, position, std::string_view("Exif\0\0", 6)) ? 6 : 0;
            return {PlaceKind::Tiff, position + skipped, length - std::min(length, skipped)};
        }
        // Chunks are padded to an even length.
        position += length + (length & 1);
    }
}

// A Fujifilm raw photo: a JPEG preview, whose place its header gives, holds the Exif data.
ExifPlace inRaf(ByteSource& file) {
    const Bytes place = file.bytesAt(84, 8);
    if (place.empty()) return {PlaceKind::Unknown};
    const std::uint64_t offset = bigEndian(place);
    const std::uint64_t size = bigEndian(place.subspan(4));
    if (offset >= file.size() || size > file.size() - offset) return {PlaceKind::Unknown};
    ByteWindow jpeg(file, offset, size);
    ExifPlace exif = findJpegExif(jpeg);
    exif.offset += offset;
    return exif;
}

}  // namespace

ExifPlace findExif(ByteSource& file) {
    const Bytes start = file.bytesAt(0, std::min<std::uint64_t>(file.size(), 16));
    const std::string_view magic = textOf(start);
    if (magic.starts_with("\xFF\xD8")) return findJpegExif(file);
    if (magic.starts_with(std::string_view("II*\0", 4)) ||
        magic.starts_with(std::string_view("MM\0*", 4))) {
        return {PlaceKind::Tiff, 0, file.size()};
    }
    if (magic.starts_with("\x89PNG\r\n\x1A\n")) return inPng(file);
    if (magic.starts_with("RIFF") && magic.substr(8).starts_with("WEBP")) return inWebp(file);
    if (magic.starts_with("FUJIFILMCCD-RAW")) return inRaf(file);
    return {PlaceKind::Unknown};
}

}  // namespace tobrelk::platform
