/*
 * Identifies directories and files by what the file system records of them, not by how their paths
 * are spelled. Device and inode numbers tell whether two paths meet in one directory; the time of
 * birth is added where an identity or mark is handed out. The calls follow symbolic links, so a
 * link counts as its target.
 */
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "Descriptor.h"
#include "ErrorText.h"
#include "PosixFileSystem.h"
#include "StatxBirth.h"

namespace tobrelk::platform {

bool PosixFileSystem::leadsToCurrentDirectory(const std::string& path) const {
    struct stat current {};
    struct stat atPath {};
    // A path that can't be examined counts as leading elsewhere, not as an error.
    if (stat(".", &current) != 0 || stat(path.c_str(), &atPath) != 0) return false;
    return current.st_dev == atPath.st_dev && current.st_ino == atPath.st_ino;
}

DirectoryIdentity PosixFileSystem::directoryIdentity(const std::string& path) const {
    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status) != 0)
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible d'ouvrir le répertoire"), path, errno,
             Subject::Directory);
    return {makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino, birthOf(status)};
}

std::optional<FileMark> PosixFileSystem::fileMark(const FileName& name) const {
    struct statx status {};
    if (statx(AT_FDCWD, name.c_str(), 0, STATX_TYPE | STATX_INO | STATX_SIZE | STATX_BTIME,
              &status) != 0 ||
        !S_ISREG(status.stx_mode))
        return std::nullopt;
    FileMark mark{status.stx_ino, birthOf(status), static_cast<std::int64_t>(status.stx_size)};
    // Only a file of the mark's size is opened to read it.
    if (status.stx_size == kPlaceholderMark.size()) {
        // The name may have come to mean something else since statx: O_NONBLOCK keeps the open
        // from waiting on a FIFO, and the inode and type are checked again on the descriptor
        // before its content is read.
        const Descriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        struct stat opened {};
        mark.placeholder = file.get() >= 0 && fstat(file.get(), &opened) == 0 &&
                           opened.st_ino == status.stx_ino && S_ISREG(opened.st_mode) &&
                           holdsPlaceholderMark(file.get());
    }
    return mark;
}

}  // namespace tobrelk::platform
