/*
 * Answers reads by place from memory or from a block of another source, giving no bytes unless the
 * whole range fits.
 */
#include "ByteSource.h"

#include <algorithm>

namespace tobrelk::platform {
namespace {

bool holds(std::uint64_t size, std::uint64_t offset, std::size_t length) {
    // Subtracting after the first test cannot wrap, as offset + length could: size 10, offset 8,
    // length 3 fails because 3 > 2.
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

}  // namespace tobrelk::platform
