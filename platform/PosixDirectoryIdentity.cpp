#include <cerrno>

#include <sys/stat.h>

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
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible d'ouvrir le répertoire"), path, errno,
             Subject::Directory);
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace tobrelk::platform
