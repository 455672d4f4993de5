#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tobrelk::testing {

// The Exif dates a picture is given; an empty text is left out.
struct ExifDates {
    std::string original;
    std::string subSeconds;
    std::string offset;
    std::string digitized;
};

// Writes a small picture of `format` ("JPG", "PNG") at `path`, then its Exif dates through
// the same library the program reads them with.
void writePicture(const std::string& path, const char* format, const ExifDates& dates = {});
// Writes a small picture of `format` at `path`, then the Exif values given by their keys
// ("Exif.Image.Model"), each read from its text as the tag's type has it.
void writeTaggedPicture(const std::string& path, const char* format,
                        const std::map<std::string, std::string>& exif);
// An entry of a TIFF directory: its value's bytes as the block holds them, placed after the
// directories when longer than four bytes, or at `placedAt` when given.
struct TiffField {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::string value;
    std::optional<std::uint32_t> placedAt = std::nullopt;
};
// A TIFF structure in either byte order: its header, the image's directory with `image`, then,
// unless `photo` is empty, an entry pointing to the Exif directory after it, with `photo`.
std::string tiffBlock(const std::vector<TiffField>& image, const std::vector<TiffField>& photo,
                      bool bigEndian = false);
// An Exif block as a JPEG, a PNG or a WebP holds it, and as a TIFF file starts: the dates in
// the Exif directory, the first of them at 36 (its entry's place of its value).
std::string exifBlock(const ExifDates& dates, bool bigEndian = false);
// Sets a file's modification time.
void setModified(const std::string& path, std::time_t seconds);
// The seconds since the epoch of a local time given as "YYYY-MM-DD HH:MM:SS".
std::time_t localTime(const std::string& text);

}  // namespace tobrelk::testing
