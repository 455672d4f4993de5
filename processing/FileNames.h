#pragma once

#include <string_view>

namespace tobrelk::processing {

// The part of a name from its last "." to the end, dot included; empty when the name has no
// dot or a path or drive separator follows the last one.
std::string_view extractFileExt(std::string_view name);

}  // namespace tobrelk::processing
