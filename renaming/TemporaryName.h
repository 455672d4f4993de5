#pragma once

#include <cstdint>

#include "platform/FileName.h"

namespace tobrelk::renaming {

// What the name of a file stepping aside starts with. Hidden, so that a file left under such a
// name after a crash stays out of the lists.
inline constexpr char kTemporaryNamePrefix[] = ".tobrelk-";

// The temporary name numbered `number`.
platform::FileName temporaryName(std::uint32_t number);

}  // namespace tobrelk::renaming
