#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ErrorText.h"
#include "PosixFileSystem.h"

namespace tobrelk::platform {

WriteAccess PosixFileSystem::testWriteAccess(const FileName& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return WriteAccess::NotFound;
    const int fd = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return WriteAccess::Refused;
    close(fd);
    return WriteAccess::Granted;
}

std::int64_t PosixFileSystem::fileSize(const FileName& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0) {
        const int error = errno;
        throw FileSystemError("Impossible de mesurer « " + name + " » : " + describeError(error),
                              error);
    }
    return status.st_size;
}

}  // namespace tobrelk::platform
