#pragma once

#include <string>

namespace tobrelk::platform {

// A file name exactly as the file system stores it: bytes, not necessarily UTF-8.
using FileName = std::string;

}  // namespace tobrelk::platform
