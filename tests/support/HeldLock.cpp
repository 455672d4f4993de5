/*
 * Opens an existing file for writing and tries at once for an exclusive lock, throwing when either
 * step fails; closing the descriptor releases the lock.
 */
#include "HeldLock.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tobrelk::testing {

HeldLock::HeldLock(const std::string& path, Kind kind)
    : fd_(open(path.c_str(), O_RDWR | O_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error("cannot open " + path);
    // A zero l_len reaches to the end of the file, and F_OFD_SETLK requires a zero l_pid.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool locked = kind == Kind::Flock ? flock(fd_, LOCK_EX | LOCK_NB) == 0
                                            : fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    if (!locked) {
        close(fd_);
        throw std::runtime_error("cannot lock " + path);
    }
}

HeldLock::~HeldLock() {
    close(fd_);
}

}  // namespace tobrelk::testing
