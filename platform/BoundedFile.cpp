#include "BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tobrelk::platform {
namespace {

// A small read (a header, a frame of a tag, a step of a scan) takes this many bytes from the
// file at once: the next small reads nearby cost no system call.
constexpr std::int64_t kWindowBytes = 4 * 1024;

}  // namespace

BoundedFile::BoundedFile(int directory, const FileName& name, ReadLimits limits)
    // Without O_NONBLOCK the open of a FIFO would wait for a writer; a regular file reads the
    // same with it.
    : file_(openat(directory, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
      left_(limits) {
    if (file_.get() >= 0 && (fstat(file_.get(), &status_) != 0 || !S_ISREG(status_.st_mode))) {
        static_cast<void>(file_.close());
    }
}

std::span<const unsigned char> BoundedFile::read(std::int64_t offset, std::size_t length) {
    if (!isOpen() || offset < 0 || limitsReached_) return {};
    if (left_.reads <= 0) {
        limitsReached_ = true;
        return {};
    }
    --left_.reads;
    if (offset >= size()) return {};
    const auto wanted = static_cast<std::int64_t>(
        std::min<std::uint64_t>(length, static_cast<std::uint64_t>(size() - offset)));
    for (const Held* held : {&windows_[1], &windows_[0], &large_}) {
        if (offset >= held->start &&
            offset + wanted <= held->start + static_cast<std::int64_t>(held->bytes.size())) {
            return {held->bytes.data() + (offset - held->start), static_cast<std::size_t>(wanted)};
        }
    }
    if (wanted > kWindowBytes) return readInto(large_, offset, static_cast<std::size_t>(wanted));
    // Near its end the window ends with the file: the tags kept there are read from the end
    // in several small steps.
    const std::int64_t start = std::max<std::int64_t>(0, std::min(offset, size() - kWindowBytes));
    std::swap(windows_[0], windows_[1]);
    const auto window = readInto(windows_[1], start,
                                 static_cast<std::size_t>(std::min(kWindowBytes, size() - start)));
    const auto skipped = static_cast<std::size_t>(offset - start);
    if (window.size() <= skipped) return {};
    return window.subspan(skipped,
                          std::min(static_cast<std::size_t>(wanted), window.size() - skipped));
}

std::span<const unsigned char> BoundedFile::readInto(Held& held, std::int64_t offset,
                                                     std::size_t length) {
    if (static_cast<std::int64_t>(length) > left_.bytes) {
        length = static_cast<std::size_t>(std::max<std::int64_t>(left_.bytes, 0));
        limitsReached_ = true;
    }
    held.start = offset;
    held.bytes.resize(length);
    std::size_t got = 0;
    while (got < length) {
        const ssize_t read = pread(file_.get(), held.bytes.data() + got, length - got,
                                   static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
    }
    left_.bytes -= static_cast<std::int64_t>(got);
    held.bytes.resize(got);
    return held.bytes;
}

}  // namespace tobrelk::platform
