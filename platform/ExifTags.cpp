#include "ExifTags.h"

#include <algorithm>
#include <array>

namespace tobrelk::platform {
namespace {

constexpr std::uint16_t kExifPointer = 0x8769;
constexpr std::size_t kEntryBytes = 12;
// A value asked for is a text or a few numbers; a longer one is left to the library.
constexpr std::uint64_t kLongestValue = 4096;

enum Type : std::uint16_t { Byte = 1, Short = 3, Long = 4, Ifd = 13 };

// The bytes of one item of a TIFF type; 0 for a type TIFF does not define.
std::uint64_t itemBytes(std::uint16_t type) {
    switch (type) {
        case 1:
        case 2:
        case 6:
        case 7:
            return 1;
        case 3:
        case 8:
            return 2;
        case 4:
        case 9:
        case 11:
        case 13:
            return 4;
        case 5:
        case 10:
        case 12:
            return 8;
        default:
            return 0;
    }
}

// The number of `size` bytes (1, 2 or 4) at `bytes`, in the given order.
std::uint32_t numberOf(const unsigned char* bytes, std::size_t size, bool bigEndian) {
    switch (size) {
        case 1:
            return bytes[0];
        case 2:
            return bigEndian ? std::uint32_t{bytes[0]} << 8 | bytes[1]
                             : std::uint32_t{bytes[1]} << 8 | bytes[0];
        default:
            return bigEndian ? std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                                   std::uint32_t{bytes[2]} << 8 | bytes[3]
                             : std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[2]} << 16 |
                                   std::uint32_t{bytes[1]} << 8 | bytes[0];
    }
}

// One directory's entry as it stands in the block.
struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    // The value itself when it fits in four bytes, else where it is.
    std::array<unsigned char, 4> field;
};

class Walk {
  public:
    Walk(ByteSource& tiff, std::span<const ExifTag> wanted) : tiff_(tiff), wanted_(wanted) {
        found_.values.resize(wanted.size());
    }

    ExifTags run() {
        if (follow()) {
            found_.readable = true;
        } else {
            found_.values.assign(wanted_.size(), std::nullopt);
        }
        return std::move(found_);
    }

  private:
    // Whether the walk reached every directory and value asked for.
    bool follow() {
        const Bytes header = tiff_.bytesAt(0, 8);
        if (header.empty()) return false;
        if (header[0] == 'M' && header[1] == 'M') {
            bigEndian_ = true;
        } else if (header[0] != 'I' || header[1] != 'I') {
            return false;
        }
        if (number(header.data() + 2, 2) != 42) return false;
        const std::uint32_t image = number(header.data() + 4, 4);
        std::optional<std::uint32_t> exif;
        if (!readDirectory(image, ExifDirectory::Image, &exif)) return false;
        // A directory that points to itself is left to the library, which knows loops.
        if (exif == image) return false;
        return !exif || readDirectory(*exif, ExifDirectory::Photo, nullptr);
    }

    std::uint32_t number(const unsigned char* bytes, std::size_t size) const {
        return numberOf(bytes, size, bigEndian_);
    }

    // Reads the values asked for of the directory at `offset`, and where the Exif directory is
    // when `exif` asks for it. False where the walk cannot go on.
    bool readDirectory(std::uint64_t offset, ExifDirectory directory,
                       std::optional<std::uint32_t>* exif) {
        const Bytes counted = tiff_.bytesAt(offset, 2);
        if (counted.empty()) return false;
        const std::size_t count = number(counted.data(), 2);
        const std::uint64_t first = offset + 2;
        Bytes table = tiff_.bytesAt(first, count * kEntryBytes);
        if (table.empty() && count > 0) return false;
        for (std::size_t place = 0; place < count; ++place) {
            const unsigned char* at = table.data() + place * kEntryBytes;
            Entry entry{static_cast<std::uint16_t>(number(at, 2)),
                        static_cast<std::uint16_t>(number(at + 2, 2)),
                        number(at + 4, 4),
                        {}};
            std::copy_n(at + 8, 4, entry.field.begin());
            if (exif && entry.tag == kExifPointer) {
                // A second Exif directory, or one placed in an array, is left to the library.
                if (*exif || (entry.type != Long && entry.type != Ifd) || entry.count != 1) {
                    return false;
                }
                *exif = number(entry.field.data(), 4);
            }
            for (std::size_t i = 0; i < wanted_.size(); ++i) {
                if (wanted_[i].directory != directory || wanted_[i].number != entry.tag ||
                    found_.values[i]) {
                    continue;
                }
                if (!readValue(entry, found_.values[i])) return false;
                // Reading the value may have replaced the bytes the table was read into.
                table = tiff_.bytesAt(first, count * kEntryBytes);
                if (table.empty()) return false;
            }
        }
        return true;
    }

    bool readValue(const Entry& entry, std::optional<ExifValue>& into) {
        const std::uint64_t size = itemBytes(entry.type) * entry.count;
        if (itemBytes(entry.type) == 0 || size > kLongestValue) return false;
        ExifValue value{entry.type, entry.count, {}, bigEndian_};
        if (size <= 4) {
            value.bytes.assign(entry.field.begin(), entry.field.begin() + size);
        } else {
            // A value placed on the header is one the library reads as empty.
            const std::uint32_t offset = number(entry.field.data(), 4);
            const Bytes bytes = offset == 0 ? Bytes() : tiff_.bytesAt(offset, size);
            if (bytes.empty()) return false;
            value.bytes.assign(bytes.begin(), bytes.end());
        }
        into = std::move(value);
        return true;
    }

    ByteSource& tiff_;
    std::span<const ExifTag> wanted_;
    ExifTags found_;
    bool bigEndian_ = false;
};

}  // namespace

std::string_view ExifValue::text() const {
    if (itemBytes(type) != 1) return {};
    const std::string_view all(bytes);
    return all.substr(0, all.find('\0'));
}

std::optional<std::uint32_t> ExifValue::number() const {
    const std::size_t size = type == Byte ? 1 : type == Short ? 2 : type == Long ? 4 : 0;
    if (size == 0 || bytes.size() < size) return std::nullopt;
    return numberOf(reinterpret_cast<const unsigned char*>(bytes.data()), size, bigEndian);
}

ExifTags readExifTags(ByteSource& tiff, std::span<const ExifTag> wanted) {
    return Walk(tiff, wanted).run();
}

}  // namespace tobrelk::platform
