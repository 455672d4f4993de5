#pragma once

#include <string>
#include <vector>

namespace tobrelk::platform {

// A mounted file system that holds user files.
struct Volume {
    std::string mountPoint;
    std::string type;
};

// Index of the volume whose mount point is the longest prefix of the absolute `path`; -1 when
// none holds it.
int volumeContaining(const std::vector<Volume>& volumes, const std::string& path);

}  // namespace tobrelk::platform
