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

std::vector<Rename> textRenames(const std::vector<platform::FileName>& names,
                                TextPlacement placement, std::string_view text) {
    std::vector<Rename> renames;
    renames.reserve(names.size());
    for (const auto& name : names) renames.push_back({name, textName(placement, text, name)});
    return renames;
}

}  // namespace tobrelk::renaming
