#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace tobrelk::platform {

using Bytes = std::span<const unsigned char>;

// Asked before each read from a file; true once the reading is to end (the user cancelled).
using StopAsked = std::function<bool()>;

// Bytes taken by their place, from a file or from memory, so that a reader of a format walks
// to what it needs and reads nothing else.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // The `length` bytes at `offset`, valid until the next call; empty when they lie past the
    // end or cannot be had.
    virtual Bytes bytesAt(std::uint64_t offset, std::size_t length) = 0;
    // Up to `length` bytes at `offset`, fewer where the source ends, as a stream reads them.
    Bytes bytesUpTo(std::uint64_t offset, std::size_t length) {
        if (offset >= size()) return {};
        return bytesAt(offset,
                       static_cast<std::size_t>(std::min<std::uint64_t>(length, size() - offset)));
    }
};

// Bytes held in memory.
class MemoryBytes final : public ByteSource {
  public:
    explicit MemoryBytes(Bytes bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    Bytes bytesAt(std::uint64_t offset, std::size_t length) override;

  private:
    Bytes bytes_;
};

// The `size` bytes of another source from `offset` on: a block that a format holds, read with
// its own places.
class ByteWindow final : public ByteSource {
  public:
    ByteWindow(ByteSource& whole, std::uint64_t offset, std::uint64_t size);
    std::uint64_t size() const override { return size_; }
    Bytes bytesAt(std::uint64_t offset, std::size_t length) override;

  private:
    ByteSource& whole_;
    std::uint64_t offset_;
    std::uint64_t size_;
};

}  // namespace tobrelk::platform
