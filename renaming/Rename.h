#pragma once

#include "platform/FileName.h"

namespace tobrelk::renaming {

// One file of the current directory and the name it is to take.
struct Rename {
    platform::FileName from;
    platform::FileName to;
    bool operator==(const Rename&) const = default;
};

}  // namespace tobrelk::renaming
