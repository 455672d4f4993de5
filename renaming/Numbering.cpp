#include "Numbering.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/ShownName.h"
#include "platform/Translation.h"
#include "processing/DigitWidth.h"
#include "processing/FileNames.h"

namespace tobrelk::renaming {

platform::FileName numericName(std::int64_t number, int width, std::string_view oldName) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    if (number < 0) digits.insert(0, 1, '-');
    return digits + std::string(processing::extractFileExt(oldName));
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
