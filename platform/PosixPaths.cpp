/*
 * Tells what a path leads to and turns a directory path into an absolute one, following symbolic
 * links in both cases. The first reports a failed lookup in its result, the second hands the error
 * to fail.
 */
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>

#include "ErrorText.h"
#include "PosixFileSystem.h"

namespace tobrelk::platform {

PathStatus PosixFileSystem::examinePath(const std::string& path) const {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        const int error = errno;
        // A component that is a file, not a directory, means nothing is there either.
        const bool missing = error == ENOENT || error == ENOTDIR;
        return {missing ? PathKind::Missing : PathKind::Unreachable, SystemError(error)};
    }
    if (S_ISREG(status.st_mode)) return {PathKind::RegularFile};
    if (S_ISDIR(status.st_mode)) return {PathKind::Directory};
    return {PathKind::Other};
}

std::string PosixFileSystem::absoluteDirectory(const std::string& path) const {
    // Given a null buffer, realpath allocates its result with malloc, hence the deleter free.
    std::unique_ptr<char, decltype(&free)> resolved(realpath(path.c_str(), nullptr), &free);
    if (!resolved)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de trouver le répertoire"), path, errno);
    return resolved.get();
}

}  // namespace tobrelk::platform
