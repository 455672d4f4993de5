#include "Pictures.h"

#include <stdexcept>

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
