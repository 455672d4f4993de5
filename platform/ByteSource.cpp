#include "ByteSource.h"

#include <algorithm>
#include <utility>

#include <unistd.h>

namespace tobrelk::platform {
namespace {

// The longest single read: a stop is heard between two of them.
constexpr std::size_t kReadBytes = 64 * 1024;

// The head buffer a reading on this thread let go, for the next: a sort reads thousands of
// files in a row, and a fresh 64 KB for each cost as much as the walk through its Exif block.
thread_local std::unique_ptr<unsigned char[]> spareHead;
thread_local std::size_t spareHeadBytes = 0;

bool holds(std::uint64_t size, std::uint64_t offset, std::size_t length) {
    return offset <= size && length <= size - offset;
}

}  // namespace

Bytes MemoryBytes::bytesAt(std::uint64_t offset, std::size_t length) {
    if (!holds(bytes_.size(), offset, length)) return {};
    return bytes_.subspan(static_cast<std::size_t>(offset), length);
}

ByteWindow::ByteWindow(ByteSource& whole, std::uint64_t offset, std::uint64_t size)
    : whole_(whole),
      offset_(std::min(offset, whole.size())),
      size_(std::min(size, whole.size() - offset_)) {}

Bytes ByteWindow::bytesAt(std::uint64_t offset, std::size_t length) {
    if (!holds(size_, offset, length)) return {};
    return whole_.bytesAt(offset_ + offset, length);
}

BoundedFile::BoundedFile(int descriptor, std::uint64_t size, const StopAsked& stop,
                         std::size_t headBytes, std::size_t budget)
    : descriptor_(descriptor),
      size_(size),
      stop_(stop),
      budget_(budget),
      headBytes_(static_cast<std::size_t>(std::min<std::uint64_t>(headBytes, size))) {}

BoundedFile::~BoundedFile() {
    if (head_ && headCapacity_ > spareHeadBytes) {
        spareHead = std::move(head_);
        spareHeadBytes = headCapacity_;
    }
}

bool BoundedFile::readInto(unsigned char* into, std::uint64_t offset, std::size_t length) {
    if (length > budget_) return false;
    budget_ -= length;
    while (length > 0) {
        if (stop_ && stop_()) {
            stopped_ = true;
            return false;
        }
        const ssize_t got =
            pread(descriptor_, into, std::min(length, kReadBytes), static_cast<off_t>(offset));
        // A file cut short since it was measured ends the reading as a failure would.
        if (got <= 0) return false;
        const auto read = static_cast<std::size_t>(got);
        into += read;
        offset += read;
        length -= read;
    }
    return true;
}

Bytes BoundedFile::bytesAt(std::uint64_t offset, std::size_t length) {
    if (!holds(size_, offset, length) || stopped_) return {};
    if (!headTried_) {
        headTried_ = true;
        if (spareHeadBytes >= headBytes_) {
            head_ = std::move(spareHead);
            headCapacity_ = std::exchange(spareHeadBytes, 0);
        } else {
            head_.reset(new unsigned char[headBytes_]);
            headCapacity_ = headBytes_;
        }
        if (readInto(head_.get(), 0, headBytes_)) headRead_ = headBytes_;
    }
    if (holds(headRead_, offset, length)) return {head_.get() + offset, length};
    if (offset < partOffset_ || !holds(partLength_, offset - partOffset_, length)) {
        // A part of at least one read's length: walks over small records beyond the head
        // (a JPEG's segments) then take one read for many of them.
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(
            std::max(length, std::min(kReadBytes, budget_)), size_ - offset));
        if (wanted > partCapacity_) {
            part_.reset(new unsigned char[wanted]);
            partCapacity_ = wanted;
        }
        partLength_ = 0;
        if (!readInto(part_.get(), offset, wanted)) return {};
        partOffset_ = offset;
        partLength_ = wanted;
    }
    return {part_.get() + (offset - partOffset_), length};
}

}  // namespace tobrelk::platform
