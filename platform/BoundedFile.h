#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <sys/stat.h>

#include "ByteSource.h"
#include "Descriptor.h"
#include "FileName.h"

namespace tobrelk::platform {

// How much of a file a reader of its metadata may read: a file from anywhere (a sparse file of
// a terabyte named like a song, a tag that says it is larger than its file) must never keep the
// reader going for long.
struct ReadLimits {
    // Bytes taken from the file, in all.
    std::uint64_t bytes = 0;
    // Calls of bytesAt(), those the bytes already read answer included: a reader going round in
    // a loop over the same few bytes stops too.
    std::uint64_t reads = 0;
};

// A regular file of a directory, read by the places of its bytes as readers of metadata need:
// opened relative to the directory's descriptor, without waiting on a FIFO or a device (none
// is read); its first `startBytes` taken in one read at the first call, where a format keeps
// what it is read for; small reads beyond them served from the windows of the last two; every
// read of the file within the limits and of at most 64 KB, each after asking `stop`. Once the
// limits refuse a read or `stop` answers true, nothing more is given.
class BoundedFile final : public ByteSource {
  public:
    // The most a reading's first read takes.
    static constexpr std::size_t kMostStartBytes = 64 * 1024;

    // Opens `name` of the directory open at `directory` (AT_FDCWD for the current one),
    // following a link as any open does. The file is not open when the name holds anything but
    // a regular file or cannot be opened.
    BoundedFile(int directory, const FileName& name, ReadLimits limits, std::size_t startBytes,
                StopAsked stop = {});
    ~BoundedFile() override;
    BoundedFile(const BoundedFile&) = delete;
    BoundedFile& operator=(const BoundedFile&) = delete;

    bool isOpen() const { return file_.get() >= 0; }
    // Of an open file.
    const struct stat& status() const { return status_; }
    std::uint64_t size() const override { return size_; }
    Bytes bytesAt(std::uint64_t offset, std::size_t length) override;

  private:
    // Bytes of the file from `start`, which a read took.
    struct Held {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t capacity = 0;
        std::uint64_t start = 0;
        std::size_t length = 0;

        // Makes room for `wanted` bytes, keeping the buffer where it is large enough.
        void reserve(std::size_t wanted);
        bool holds(std::uint64_t offset, std::size_t wanted) const {
            return offset >= start && offset - start <= length &&
                   wanted <= length - (offset - start);
        }
    };

    // Reads `length` bytes from `start` into `held`, fewer where the file ends early, a read
    // fails or `stop` answers true.
    void readInto(Held& held, std::uint64_t start, std::size_t length);
    // Reads the file's first bytes; a reading's first call does.
    void readStart();
    Bytes end();

    Descriptor file_;
    struct stat status_ {};
    std::uint64_t size_ = 0;
    ReadLimits left_;
    std::size_t startBytes_;
    StopAsked stop_;
    bool ended_ = false;
    bool startRead_ = false;
    Held start_;
    // The windows the last two small reads that found none took, the newer second: a reader
    // of tags goes to and fro between the start of a file and its end.
    std::array<Held, 2> windows_;
    // The last read larger than a window, whole: a reader that checks a tag's structure before
    // the library parses it reads it once.
    Held large_;
};

}  // namespace tobrelk::platform
