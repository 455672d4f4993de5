#include "Numbering.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "platform/ShownName.h"
#include "platform/Translation.h"
#include "processing/DigitWidth.h"
#include "processing/FileNames.h"

namespace tobrelk::renaming {

platform::FileName numericName(std::int64_t number, int width, std::string_view oldName) {
    // Written in place, in one string: a chain of rules numbers each name of a long list.
    char digits[20];
    const std::uint64_t magnitude =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    const auto count =
        static_cast<std::size_t>(std::to_chars(digits, std::end(digits), magnitude).ptr - digits);
    const std::string_view extension = processing::extractFileExt(oldName);
    const std::size_t zeros = width > static_cast<int>(count) ? width - count : 0;
    platform::FileName name;
    name.reserve((number < 0 ? 1 : 0) + zeros + count + extension.size());
    if (number < 0) name += '-';
    name.append(zeros, '0').append(digits, count).append(extension);
    return name;
}

RenameList numericRenames(const std::vector<platform::FileName>& names, std::int32_t start,
                          int minimumWidth) {
    const int width =
        std::max(processing::NbreChiffres(static_cast<std::int64_t>(names.size())), minimumWidth);
    const std::int64_t available = std::int64_t{std::numeric_limits<std::int32_t>::max()} - start;
    const auto count = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(names.size()), available));
    // Room for the longest new names, a sign, eleven digits or the width and the old name's
    // extension: never grown, and what is left untouched costs no memory.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < count; ++i) bytes += 2 * names[i].size() + width + 12;
    RenameList renames;
    renames.reserve(count, bytes);
    for (std::size_t i = 0; i < count; ++i) {
        renames.push_back(names[i],
                          numericName(start + static_cast<std::int64_t>(i), width, names[i]));
    }
    return renames;
}

std::string numberRangeExceeded(std::string_view firstLeft) {
    return platform::fillIn(
        platform::translate("Numbering",
                            "Numérotation arrêtée avant «\u00a0%1\u00a0»\u00a0: le numéro de "
                            "départ ne peut pas dépasser %2"),
        {platform::escapedName(firstLeft),
         std::to_string(std::numeric_limits<std::int32_t>::max())});
}

}  // namespace tobrelk::renaming
