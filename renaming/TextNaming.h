#pragma once

#include <string_view>
#include <vector>

#include "RenameList.h"

namespace tobrelk::renaming {

// Where the text goes: in front of the name, after the whole name, or out of it.
enum class TextPlacement { Before, After, Erase };

platform::FileName textName(TextPlacement placement, std::string_view text, std::string_view name);

RenameList textRenames(const std::vector<platform::FileName>& names, TextPlacement placement,
                       std::string_view text);

}  // namespace tobrelk::renaming
