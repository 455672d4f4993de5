#pragma once

#include <cstdint>

#include "platform/FileName.h"

namespace tobrelk::renaming {

// What the name of a file stepping aside starts with. Hidden, so that a file left under such a
// name after a crash stays out of the lists. A batch numbers its temporary names from its plan,
// so that its journal holds each one before it is taken; a change of case on a case-insensitive
// file system makes its own within one rename (platform/PosixRename.cpp), under this prefix
// too, so that a recovery finds by its inode a file a kill left there.
inline constexpr char kTemporaryNamePrefix[] = ".tobrelk-";

// The temporary name numbered `number`.
platform::FileName temporaryName(std::uint32_t number);

}  // namespace tobrelk::renaming
