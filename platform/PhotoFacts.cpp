/*
 * Turns the raw Exif values of a picture into typed facts. The tags are asked for in one call, and
 * their values come back in the order of kTags, so the Tag enumerators serve as indexes into them.
 * Dates, widths and heights have fallback tags, tried in turn until one gives a usable value. The
 * overload that takes a name opens the file within the picture limits and hands it to the other,
 * which turns an exception of the reading into empty facts.
 */
#include "PhotoFacts.h"

#include <exception>
#include <iterator>
#include <vector>

#include "BoundedFile.h"
#include "ExifTags.h"
#include "PictureTags.h"

namespace tobrelk::platform {
namespace {

// The tags read, in the order of kTags' names below.
constexpr ExifTag kTags[] = {
    {ExifDirectory::Photo, 0x9003},  // DateTimeOriginal
    {ExifDirectory::Photo, 0x9004},  // DateTimeDigitized
    {ExifDirectory::Image, 0x0132},  // DateTime
    {ExifDirectory::Image, 0x010F},  // Make
    {ExifDirectory::Image, 0x0110},  // Model
    {ExifDirectory::Photo, 0xA434},  // LensModel
    {ExifDirectory::Photo, 0xA002},  // PixelXDimension
    {ExifDirectory::Image, 0x0100},  // ImageWidth
    {ExifDirectory::Photo, 0xA003},  // PixelYDimension
    {ExifDirectory::Image, 0x0101},  // ImageLength
    {ExifDirectory::Image, 0x0112},  // Orientation
};
// Each enumerator is the index of its tag in kTags, so the two change together; the assertion
// below catches a difference in number, not in order.
enum Tag : std::size_t {
    Original,
    Digitized,
    Modified,
    Make,
    Model,
    Lens,
    ExifWidth,
    ImageWidth,
    ExifHeight,
    ImageHeight,
    Orientation,
};
static_assert(std::size(kTags) == Orientation + 1);

using Values = std::vector<std::optional<ExifValue>>;

// The text of a value, without the blanks around it; none for a blank one.
std::optional<std::string> textOf(const std::optional<ExifValue>& value) {
    if (!value) return std::nullopt;
    std::string_view text = value->text();
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // For "  ab c " the first non-blank is at 2 and the last at 5, so 4 characters stay: "ab c".
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return std::string(text);
}

// The first of the values that is a number above zero.
std::optional<std::uint32_t> numberOf(
    std::initializer_list<const std::optional<ExifValue>*> values) {
    for (const auto* value : values) {
        if (*value) {
            // A zero counts as missing, so a zero Exif width gives way to the image directory's.
            if (const auto number = (*value)->number(); number && *number > 0) return number;
        }
    }
    return std::nullopt;
}

PhotoFacts factsOf(const Values& values) {
    PhotoFacts facts;
    for (const Tag date : {Original, Digitized, Modified}) {
        // The assignment also clears the date when a text doesn't parse, so a blank original leads
        // on to the digitized date, and three bad texts leave none.
        if (values[date] && (facts.taken = exifClockTime(values[date]->text()))) break;
    }
    facts.make = textOf(values[Make]);
    facts.model = textOf(values[Model]);
    facts.lens = textOf(values[Lens]);
    facts.width = numberOf({&values[ExifWidth], &values[ImageWidth]});
    facts.height = numberOf({&values[ExifHeight], &values[ImageHeight]});
    facts.orientation = numberOf({&values[Orientation]});
    // An empty optional compares less than a number, so a missing orientation passes through
    // untouched; 0 was already dropped by numberOf, and 9 is dropped here.
    if (facts.orientation > 8U) facts.orientation.reset();
    return facts;
}

}  // namespace

PhotoFacts readPhotoFacts(ByteSource& file) {
    try {
        return factsOf(readPictureTags(file, kTags));
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<PhotoFacts> readPhotoFacts(int directory, const FileName& name,
                                         const StopAsked& stop) {
    BoundedFile file(directory, name, kPictureLimits, kPictureStartBytes, stop);
    // None stands for a file that couldn't be opened; an open one without Exif data gives a
    // PhotoFacts with its fields empty.
    if (!file.isOpen()) return std::nullopt;
    return readPhotoFacts(file);
}

}  // namespace tobrelk::platform
