#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "RenameList.h"

namespace tobrelk::renaming {

// `number` in decimal with at least `width` digits, zero-padded after any minus sign, then
// the extension of `oldName`.
platform::FileName numericName(std::int64_t number, int width, std::string_view oldName);

// Entry i takes number start + i, padded to the digit width of the number of entries, or to
// `minimumWidth` when wider. The start number must always be able to show the next number, so
// the renames stop before the entry that would use the largest 32-bit integer.
RenameList numericRenames(const std::vector<platform::FileName>& names, std::int32_t start,
                          int minimumWidth = 0);

// What to tell the user when a numeric run stopped before the entry `firstLeft` because the
// numbers ran out.
std::string numberRangeExceeded(std::string_view firstLeft);

}  // namespace tobrelk::renaming
