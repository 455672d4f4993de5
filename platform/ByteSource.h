#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// An open regular file read through pread: its first `headBytes` at the first call, in one
// read, then the parts asked for beyond it, in reads of at most 64 KB, never more than
// `budget` bytes in all. `stop` is asked before each read: whatever the file holds and however
// long it is, a reading ends within a bounded number of short reads, and at once when stopped.
class BoundedFile final : public ByteSource {
  public:
    BoundedFile(int descriptor, std::uint64_t size, const StopAsked& stop, std::size_t headBytes,
                std::size_t budget);
    ~BoundedFile() override;
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;
    std::uint64_t size() const override { return size_; }
    Bytes bytesAt(std::uint64_t offset, std::size_t length) override;

  private:
    // Reads `length` bytes at `offset` into `into`; false on a stop, a failure or the budget
    // spent.
    bool readInto(unsigned char* into, std::uint64_t offset, std::size_t length);

    int descriptor_;
    std::uint64_t size_;
    const StopAsked& stop_;
    std::size_t budget_;
    // Once a stop ended a read, nothing more is read.
    bool stopped_ = false;
    std::size_t headBytes_;
    // Unset until the first call; empty when the head could not be read.
    std::unique_ptr<unsigned char[]> head_;
    std::size_t headCapacity_ = 0;
    std::size_t headRead_ = 0;
    bool headTried_ = false;
    // The last part read beyond the head.
    std::unique_ptr<unsigned char[]> part_;
    std::size_t partCapacity_ = 0;
    std::uint64_t partOffset_ = 0;
    std::size_t partLength_ = 0;
};

}  // namespace tobrelk::platform
