/*
 * Makes metadata inputs in two ways: pictures saved by Qt and then tagged on disk by Exiv2, and
 * TIFF bytes laid out by hand in memory, where offsets and byte order can be chosen. Both date
 * helpers drop empty texts and pass the rest to their general counterpart. The last two functions
 * work on file times in whole seconds.
 */
#include "Pictures.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <QString>

// Exiv2 0.27 hands images over in std::auto_ptr, which C++17 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace tobrelk::testing {

void writePicture(const std::string& path, const char* format, const ExifDates& dates) {
    std::map<std::string, std::string> exif;
    for (const auto& [key, value] : {std::pair{"Exif.Photo.DateTimeOriginal", dates.original},
                                     {"Exif.Photo.SubSecTimeOriginal", dates.subSeconds},
                                     {"Exif.Photo.OffsetTimeOriginal", dates.offset},
                                     {"Exif.Photo.DateTimeDigitized", dates.digitized}}) {
        if (!value.empty()) exif[key] = value;
    }
    writeTaggedPicture(path, format, exif);
}

void writeTaggedPicture(const std::string& path, const char* format,
                        const std::map<std::string, std::string>& exif) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    if (!picture.save(QString::fromStdString(path), format)) {
        throw std::runtime_error("cannot write " + path);
    }
    // Without values the file stays exactly as Qt saved it, never rewritten by Exiv2.
    if (exif.empty()) return;
    auto image = Exiv2::ImageFactory::open(path, false);
    image->readMetadata();
    for (const auto& [key, value] : exif) image->exifData()[key] = value;
    image->writeMetadata();
}

std::string tiffBlock(const std::vector<TiffField>& image, const std::vector<TiffField>& photo,
                      bool bigEndian) {
    // Gives the low `bytes` bytes of a number: 0x8769 in two bytes is 87 69 big-endian and 69 87
    // little-endian.
    const auto inOrder = [bigEndian](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
            text += static_cast<char>((value >> shift) & 0xFF);
        }
        return text;
    };
    // An entry count of 2 bytes, 12 bytes an entry, and the 4-byte offset of the next directory.
    const auto directoryBytes = [](std::size_t entries) {
        return static_cast<std::uint32_t>(2 + 12 * entries + 4);
    };
    std::vector<TiffField> first = image;
    // The one extra entry is the pointer itself, which moves the Exif directory back: with an
    // empty `image` it starts at 8 + 18 = 26.
    const std::uint32_t exifAt = 8 + directoryBytes(image.size() + 1);
    // TIFF wants entries in ascending tag order, and this one goes last, so tags in `image` should
    // be below 0x8769.
    if (!photo.empty()) first.push_back({0x8769, 4, 1, inOrder(exifAt, 4)});
    // Values longer than four bytes follow both directories.
    const std::uint32_t valuesAt =
        8 + directoryBytes(first.size()) + (photo.empty() ? 0 : directoryBytes(photo.size()));
    std::string values;
    std::string block = (bigEndian ? "MM" : "II") + inOrder(42, 2) + inOrder(8, 4);
    for (const std::vector<TiffField>* directory : {&std::as_const(first), &photo}) {
        if (directory == &photo && photo.empty()) continue;
        block += inOrder(static_cast<std::uint32_t>(directory->size()), 2);
        for (const TiffField& field : *directory) {
            block += inOrder(field.tag, 2) + inOrder(field.type, 2) + inOrder(field.count, 4);
            // A short value sits in the entry itself, padded at its end in either byte order;
            // `placedAt` forces an offset even then.
            if (field.value.size() <= 4 && !field.placedAt) {
                block += field.value + std::string(4 - field.value.size(), '\0');
            } else {
                // The offset is taken before the value is appended. With one date alone, values
                // start at 8 + 18 + 18 = 44, and a second date would move that to 56.
                block += inOrder(
                    field.placedAt.value_or(valuesAt + static_cast<std::uint32_t>(values.size())),
                    4);
                // Appended even when `placedAt` points elsewhere, so later offsets still count
                // these bytes.
                values += field.value;
            }
        }
        block += inOrder(0, 4);
    }
    return block + values;
}

std::string exifBlock(const ExifDates& dates, bool bigEndian) {
    std::vector<TiffField> texts;
    for (const auto& [tag, text] : {std::pair{0x9003, dates.original},
                                    {0x9004, dates.digitized},
                                    {0x9011, dates.offset},
                                    {0x9291, dates.subSeconds}}) {
        if (!text.empty()) {
            // Type 2 is ASCII, whose count includes the closing NUL: a 19-character date counts
            // 20.
            texts.push_back({static_cast<std::uint16_t>(tag), 2,
                             static_cast<std::uint32_t>(text.size() + 1), text + '\0'});
        }
    }
    return tiffBlock({}, texts, bigEndian);
}

void setModified(const std::string& path, std::time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        throw std::runtime_error("cannot set the time of " + path);
    }
}

std::time_t localTime(const std::string& text) {
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields)) {
        throw std::runtime_error("not a time: " + text);
    }
    // Lets mktime work out whether summer time applies; the zero left by strptime would declare
    // standard time.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace tobrelk::testing

#pragma GCC diagnostic pop
