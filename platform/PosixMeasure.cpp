#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Descriptor.h"
#include "ErrorText.h"
#include "PosixFileSystem.h"

namespace tobrelk::platform {
namespace {

constexpr const char* kMeasureFailure = QT_TRANSLATE_NOOP("FileSystem", "Impossible de mesurer");

// Root may write whatever it likes, so the bits decide what counts as read-only for everyone.
bool bitsGrantWrite(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Whether another open of the file holds a lock of either kind Linux offers. Our own trial
// lock goes with the descriptor.
bool lockedElsewhere(int fd) {
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) return true;
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// Errors of an open that say the name holds no regular file any more.
bool meansNotFound(int error) {
    return error == ENOENT || error == ENOTDIR || error == EISDIR || error == ENXIO ||
           error == ELOOP;
}

}  // namespace

WriteAccess PosixFileSystem::testWriteAccess(const FileName& name) {
    // Only a regular file is opened at all: opening a device or a FIFO may block or act on it.
    struct stat status {};
    if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return WriteAccess::NotFound;
    // O_NONBLOCK keeps a FIFO swapped in since the check from blocking the open.
    const CallResult<int> opened = openFile(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (!opened) {
        return meansNotFound(opened.error().number()) ? WriteAccess::NotFound
                                                      : WriteAccess::Refused;
    }
    Descriptor file(opened.value());
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return WriteAccess::NotFound;
    if (!bitsGrantWrite(status.st_mode) || lockedElsewhere(file.get())) return WriteAccess::Refused;
    return WriteAccess::Granted;
}

std::int64_t PosixFileSystem::fileSize(const FileName& name) {
    const CallResult<int> opened = openFile(name, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (!opened) fail(kMeasureFailure, name, opened.error().number());
    Descriptor file(opened.value());
    struct stat status {};
    if (fstat(file.get(), &status) != 0) fail(kMeasureFailure, name, errno);
    if (!S_ISREG(status.st_mode)) fail(kMeasureFailure, name, ENOENT);
    if (const int error = file.close()) fail(kMeasureFailure, name, error);
    return status.st_size;
}

CallResult<int> PosixFileSystem::openFile(const FileName& name, int flags) {
    const int fd = open(name.c_str(), flags);
    if (fd < 0) return SystemError(errno);
    return fd;
}

}  // namespace tobrelk::platform
