#pragma once

#include <ctime>
#include <string>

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
// An Exif block as a JPEG, a PNG or a WebP holds it, and as a TIFF file starts: a TIFF header
// in either byte order, the image's directory pointing to the Exif directory, and the dates
// there.
std::string exifBlock(const ExifDates& dates, bool bigEndian = false);
// Sets a file's modification time.
void setModified(const std::string& path, std::time_t seconds);
// The seconds since the epoch of a local time given as "YYYY-MM-DD HH:MM:SS".
std::time_t localTime(const std::string& text);

}  // namespace tobrelk::testing
