/*
 * Makes new names by adding a fixed text to each name or erasing it from them, and pairs each old
 * name with its new one in list order.
 */
#include "TextNaming.h"

#include <string>

#include "CaseInsensitiveErase.h"

namespace tobrelk::renaming {

platform::FileName textName(TextPlacement placement, std::string_view text, std::string_view name) {
    switch (placement) {
        case TextPlacement::Before:
            return std::string(text) + std::string(name);
        case TextPlacement::After:
            return std::string(name) + std::string(text);
        case TextPlacement::Erase:
            break;
    }
    return eraseIgnoringCase(name, text);
}

RenameList textRenames(const std::vector<platform::FileName>& names, TextPlacement placement,
                       std::string_view text) {
    // Room for every name with the text added: never grown.
    std::size_t bytes = 0;
    // Each name counts twice, as old and as new: "a.txt" with "x_" takes 5 + 7 = 12 bytes.
    for (const auto& name : names) bytes += 2 * name.size() + text.size();
    RenameList renames;
    renames.reserve(names.size(), bytes);
    for (const auto& name : names) renames.push_back(name, textName(placement, text, name));
    return renames;
}

}  // namespace tobrelk::renaming
