#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "PosixFileSystem.h"

namespace tobrelk::platform {

int PosixFileSystem::renameNoReplace(const FileName& from, const FileName& to) {
    const int error = renameExclusively(from, to);
    if (error != EINVAL && error != ENOSYS) return error;
    // The file system does not know the flag: a hard link is just as exclusive, since it
    // fails on an existing name; removing the old name then completes the move.
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) return errno;
    if (const int unlinkError = removeName(from); unlinkError != 0) {
        removeName(to);
        return unlinkError;
    }
    return 0;
}

int PosixFileSystem::renameExclusively(const FileName& from, const FileName& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        return errno;
    return 0;
}

int PosixFileSystem::removeName(const FileName& name) {
    return unlinkat(AT_FDCWD, name.c_str(), 0) != 0 ? errno : 0;
}

}  // namespace tobrelk::platform
