#include <sys/stat.h>

#include "PosixFileSystem.h"

namespace tobrelk::platform {

bool PosixFileSystem::leadsToCurrentDirectory(const std::string& path) const {
    struct stat current {};
    struct stat atPath {};
    if (stat(".", &current) != 0 || stat(path.c_str(), &atPath) != 0) return false;
    return current.st_dev == atPath.st_dev && current.st_ino == atPath.st_ino;
}

}  // namespace tobrelk::platform
