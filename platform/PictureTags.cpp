#include "PictureTags.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>
#include <utility>

#include "ExifPlace.h"

// Exiv2 0.27 hands images over in std::auto_ptr, which C++17 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace tobrelk::platform {
namespace {

using Values = std::vector<std::optional<ExifValue>>;

// The values asked for of Exif data the library decoded: their bytes, in little-endian order.
Values valuesOf(const Exiv2::ExifData& exif, std::span<const ExifTag> wanted) {
    // Made once: making a key looks its name up in the library's tables.
    static const auto kImage = Exiv2::ExifKey("Exif.Image.Make").ifdId();
    static const auto kPhoto = Exiv2::ExifKey("Exif.Photo.DateTimeOriginal").ifdId();
    Values values(wanted.size());
    // One pass comparing tag numbers: the library's search by key spells out each entry's key.
    for (const Exiv2::Exifdatum& datum : exif) {
        const auto ifd = datum.ifdId();
        if (ifd != kImage && ifd != kPhoto) continue;
        const ExifDirectory directory = ifd == kImage ? ExifDirectory::Image : ExifDirectory::Photo;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (values[i] || wanted[i].directory != directory || wanted[i].number != datum.tag()) {
                continue;
            }
            std::string bytes(static_cast<std::size_t>(std::max(datum.size(), 0L)), '\0');
            datum.copy(reinterpret_cast<Exiv2::byte*>(bytes.data()), Exiv2::littleEndian);
            values[i] =
                ExifValue{static_cast<std::uint16_t>(datum.typeId()),
                          static_cast<std::uint32_t>(datum.count()), std::move(bytes), false};
        }
    }
    return values;
}

// Kinds of pictures the library finds Exif data in: it is not given videos, nor pictures of
// kinds that hold none.
bool mayHoldExif(int type) {
    using namespace Exiv2::ImageType;
    for (const int holding : {jpeg, tiff, cr2, crw, eps, jp2, mrw, orf, pgf, png, psd, raf, rw2}) {
        if (type == holding) return true;
    }
    return false;
}

// What the library reads of a picture held in memory.
Values valuesOfPicture(Bytes picture, std::span<const ExifTag> wanted) {
    if (picture.empty()) return Values(wanted.size());
    const auto size = static_cast<long>(picture.size());
    if (!mayHoldExif(Exiv2::ImageFactory::getType(picture.data(), size))) {
        return Values(wanted.size());
    }
    const auto image = Exiv2::ImageFactory::open(picture.data(), size);
    if (!image.get()) return Values(wanted.size());
    image->readMetadata();
    return valuesOf(image->exifData(), wanted);
}

// A PNG of the text chunk alone, which the library reads as it would the whole picture.
Values valuesOfPngText(Bytes chunk, std::span<const ExifTag> wanted) {
    if (chunk.empty()) return Values(wanted.size());
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr unsigned char kEnd[] = {0,   0,   0,    0,    'I',  'E',
                                             'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::vector<unsigned char> picture(std::begin(kSignature), std::end(kSignature));
    picture.insert(picture.end(), chunk.begin(), chunk.end());
    picture.insert(picture.end(), std::begin(kEnd), std::end(kEnd));
    return valuesOfPicture(picture, wanted);
}

// The values of the TIFF structure (an Exif block) of the `size` bytes at `offset`: walked to
// its tags, or decoded by the library where the walk cannot follow it.
Values valuesOfTiff(ByteSource& file, std::uint64_t offset, std::uint64_t size,
                    std::span<const ExifTag> wanted) {
    ByteWindow tiff(file, offset, size);
    ExifTags tags = readExifTags(tiff, wanted);
    if (tags.readable) return std::move(tags.values);
    const Bytes block = tiff.bytesAt(0, std::min<std::uint64_t>(tiff.size(), kLibraryBytes));
    if (block.empty()) return Values(wanted.size());
    Exiv2::ExifData decoded;
    Exiv2::ExifParser::decode(decoded, block.data(), static_cast<std::uint32_t>(block.size()));
    return valuesOf(decoded, wanted);
}

// The library writes its warnings to standard error unless told not to; a user's hostile file
// is no news for the terminal.
void silenceLibrary() {
    static std::once_flag silenced;
    std::call_once(silenced, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
}

}  // namespace

std::vector<std::optional<ExifValue>> readPictureTags(ByteSource& file,
                                                      std::span<const ExifTag> wanted) {
    silenceLibrary();
    const ExifPlace place = findExif(file);
    switch (place.kind) {
        case ExifPlace::Kind::Tiff:
            return valuesOfTiff(file, place.offset, place.size, wanted);
        case ExifPlace::Kind::PngText:
            return valuesOfPngText(file.bytesAt(place.offset, std::min(place.size, kLibraryBytes)),
                                   wanted);
        case ExifPlace::Kind::Unknown:
            return valuesOfPicture(
                file.bytesAt(0, std::min<std::uint64_t>(file.size(), kLibraryBytes)), wanted);
        case ExifPlace::Kind::None:
            break;
    }
    return Values(wanted.size());
}

}  // namespace tobrelk::platform

#pragma GCC diagnostic pop
