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
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    if (!picture.save(QString::fromStdString(path), format)) {
        throw std::runtime_error("cannot write " + path);
    }
    if (dates.original.empty() && dates.digitized.empty()) return;
    auto image = Exiv2::ImageFactory::open(path, false);
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    const auto set = [&exif](const char* key, const std::string& value) {
        if (!value.empty()) exif[key] = value;
    };
    set("Exif.Photo.DateTimeOriginal", dates.original);
    set("Exif.Photo.SubSecTimeOriginal", dates.subSeconds);
    set("Exif.Photo.OffsetTimeOriginal", dates.offset);
    set("Exif.Photo.DateTimeDigitized", dates.digitized);
    image->writeMetadata();
}

std::string exifBlock(const ExifDates& dates, bool bigEndian) {
    std::string block;
    const auto put = [&block, bigEndian](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
            block += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    std::vector<std::pair<std::uint16_t, std::string>> texts;
    for (const auto& [tag, text] : {std::pair{0x9003, dates.original},
                                    {0x9004, dates.digitized},
                                    {0x9011, dates.offset},
                                    {0x9291, dates.subSeconds}}) {
        if (!text.empty()) texts.emplace_back(tag, text + '\0');
    }
    constexpr std::uint32_t kExifDirectory = 26;
    block += bigEndian ? "MM" : "II";
    put(42, 2);
    put(8, 4);
    put(1, 2);
    put(0x8769, 2);
    put(4, 2);
    put(1, 4);
    put(kExifDirectory, 4);
    put(0, 4);
    // Texts longer than four bytes follow the Exif directory.
    auto values = static_cast<std::uint32_t>(kExifDirectory + 2 + 12 * texts.size() + 4);
    std::string placed;
    put(static_cast<std::uint32_t>(texts.size()), 2);
    for (const auto& [tag, text] : texts) {
        put(tag, 2);
        put(2, 2);
        put(static_cast<std::uint32_t>(text.size()), 4);
        if (text.size() <= 4) {
            block += text + std::string(4 - text.size(), '\0');
        } else {
            put(values + static_cast<std::uint32_t>(placed.size()), 4);
            placed += text;
        }
    }
    put(0, 4);
    return block + placed;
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
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

}  // namespace tobrelk::testing

#pragma GCC diagnostic pop
