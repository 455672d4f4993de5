#include <cerrno>

#include <unistd.h>

// The file systems these tests run on have no hard links, as FAT has none: this program's own
// link calls take the place of the C library's and refuse every one, so that no rename may
// rely on them.
extern "C" int link(const char*, const char*) noexcept {
    errno = EPERM;
    return -1;
}

extern "C" int linkat(int, const char*, int, const char*, int) noexcept {
    errno = EPERM;
    return -1;
}
