#pragma once

#include <string>
#include <string_view>

namespace tobrelk::platform {

// A file name exactly as the file system stores it: bytes, not necessarily UTF-8.
using FileName = std::string;

// Whether a name is hidden, as file managers hide it: it starts with a dot, "." and ".." among
// such names. Hidden names are never listed.
inline bool isHidden(std::string_view name) {
    return !name.empty() && name[0] == '.';
}

}  // namespace tobrelk::platform
