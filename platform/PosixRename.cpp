#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PosixFileSystem.h"

namespace tobrelk::platform {

int PosixFileSystem::renameNoReplace(const FileName& from, const FileName& to) {
    // A directory or a FIFO that took the name since the file list was read is not the file
    // the user chose.
    struct stat status {};
    if (stat(from.c_str(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return S_ISDIR(status.st_mode) ? EISDIR : ENOENT;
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
