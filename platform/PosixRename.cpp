#include <fcntl.h>

#include <cerrno>
#include <cstdio>

#include "PosixFileSystem.h"

namespace tobrelk::platform {

int PosixFileSystem::renameNoReplace(const FileName& from, const FileName& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return errno;
    return 0;
}

}  // namespace tobrelk::platform
