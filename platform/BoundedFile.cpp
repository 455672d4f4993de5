#include "BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace tobrelk::platform {
namespace {

// A small read beyond the start (a header, a frame of a tag, a step of a scan) takes this many
// bytes from the file at once: the next small reads nearby cost no system call.
constexpr std::size_t kWindowBytes = 4 * 1024;
// The longest single read: a stop is heard between two of them.
constexpr std::size_t kMostAtOnce = 64 * 1024;

// The buffer of a file's start that a reading on this thread let go, for the next: a sort
// reads thousands of files in a row, and a fresh 64 KB for each cost as much as the walk
// through a photo's Exif block. It holds the most a start may take.
thread_local std::unique_ptr<unsigned char[]> spareStart;

}  // namespace

void BoundedFile::Held::reserve(std::size_t wanted) {
    if (capacity >= wanted) return;
    bytes = std::make_unique_for_overwrite<unsigned char[]>(wanted);
    capacity = wanted;
}

BoundedFile::BoundedFile(int directory, const FileName& name, ReadLimits limits,
                         std::size_t startBytes, StopAsked stop)
    // Without O_NONBLOCK the open of a FIFO would wait for a writer; a regular file reads the
    // same with it.
    : file_(openat(directory, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
      left_(limits),
      startBytes_(std::min(startBytes, kMostStartBytes)),
      stop_(std::move(stop)) {
    if (file_.get() >= 0 && (fstat(file_.get(), &status_) != 0 || !S_ISREG(status_.st_mode))) {
        static_cast<void>(file_.close());
    }
    if (isOpen()) size_ = static_cast<std::uint64_t>(status_.st_size);
}

BoundedFile::~BoundedFile() {
    if (start_.capacity == kMostStartBytes) spareStart = std::move(start_.bytes);
}

Bytes BoundedFile::bytesAt(std::uint64_t offset, std::size_t length) {
    if (!isOpen() || ended_ || offset > size_ || length > size_ - offset) return {};
    if (left_.reads == 0) return end();
    --left_.reads;
    if (!startRead_) {
        readStart();
        if (ended_) return {};
    }
    for (const Held* held : {&start_, &windows_[1], &windows_[0], &large_}) {
        if (held->holds(offset, length))
            return {held->bytes.get() + (offset - held->start), length};
    }
    if (length > left_.bytes) return end();
    Held* into = &large_;
    std::uint64_t start = offset;
    std::size_t wanted = length;
    if (length <= kWindowBytes) {
        // Near its end the window ends with the file: the tags kept there are read from the end
        // in several small steps.
        start = std::min(offset, size_ - std::min<std::uint64_t>(size_, kWindowBytes));
        wanted = static_cast<std::size_t>(std::min<std::uint64_t>(kWindowBytes, size_ - start));
        if (wanted > left_.bytes) {
            start = offset;
            wanted = length;
        }
        std::swap(windows_[0], windows_[1]);
        into = &windows_[1];
    }
    readInto(*into, start, wanted);
    if (!into->holds(offset, length)) return {};
    return {into->bytes.get() + (offset - start), length};
}

void BoundedFile::readStart() {
    startRead_ = true;
    start_.bytes = std::move(spareStart);
    if (!start_.bytes)
        start_.bytes = std::make_unique_for_overwrite<unsigned char[]>(kMostStartBytes);
    start_.capacity = kMostStartBytes;
    readInto(start_, 0,
             static_cast<std::size_t>(std::min<std::uint64_t>({startBytes_, size_, left_.bytes})));
}

void BoundedFile::readInto(Held& held, std::uint64_t start, std::size_t length) {
    held.reserve(length);
    held.start = start;
    held.length = 0;
    while (held.length < length) {
        if (stop_ && stop_()) {
            end();
            return;
        }
        const ssize_t got = pread(file_.get(), held.bytes.get() + held.length,
                                  std::min(length - held.length, kMostAtOnce),
                                  static_cast<off_t>(start + held.length));
        if (got < 0 && errno == EINTR) continue;
        // A file cut short since it was measured gives what it still holds.
        if (got <= 0) return;
        held.length += static_cast<std::size_t>(got);
        left_.bytes -= static_cast<std::uint64_t>(got);
    }
}

Bytes BoundedFile::end() {
    ended_ = true;
    return {};
}

}  // namespace tobrelk::platform
