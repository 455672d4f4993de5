#pragma once

#include <string>
#include <vector>

#include "Volume.h"

namespace tobrelk::platform {

// The volumes of a mount table in /proc/<pid>/mountinfo's format, sorted by mount point, kernel
// interfaces left out. The root is always among them: in a chroot it is no mount point of its
// own, yet every path still lies on it.
std::vector<Volume> volumesOfMountTable(const std::string& mountInfoPath);

}  // namespace tobrelk::platform
