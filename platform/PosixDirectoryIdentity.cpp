#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "ErrorText.h"
#include "PosixFileSystem.h"

namespace tobrelk::platform {

bool PosixFileSystem::leadsToCurrentDirectory(const std::string& path) const {
    struct stat current {};
    struct stat atPath {};
    if (stat(".", &current) != 0 || stat(path.c_str(), &atPath) != 0) return false;
    return current.st_dev == atPath.st_dev && current.st_ino == atPath.st_ino;
}

DirectoryIdentity PosixFileSystem::directoryIdentity(const std::string& path) const {
    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible d'ouvrir le répertoire"), path, errno,
             Subject::Directory);
    DirectoryIdentity identity{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino,
                               0};
    if ((status.stx_mask & STATX_BTIME) != 0) {
        identity.birth = static_cast<std::uint64_t>(status.stx_btime.tv_sec) * 1'000'000'000U +
                         status.stx_btime.tv_nsec;
    }
    return identity;
}

}  // namespace tobrelk::platform
