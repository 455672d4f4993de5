#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <sys/stat.h>

#include "Descriptor.h"
#include "FileName.h"

namespace tobrelk::platform {

// How much of a file a reader of its metadata may read: a file from anywhere (a sparse file of
// a terabyte named like a song, a tag that says it is larger than its file) must never keep the
// reader going for long.
struct ReadLimits {
    // Bytes taken from the file, in all.
    std::int64_t bytes = 0;
    // Calls of read(), those the bytes already read answer included: a reader going round in
    // a loop over the same few bytes stops too.
    std::int64_t reads = 0;
};

// A regular file of a directory opened for reading a bounded part of it, as readers of metadata
// need: opened relative to the directory's descriptor, without waiting on a FIFO or a device
// (none is read), and read from memory where a small read falls in the bytes the last one took.
class BoundedFile {
  public:
    // Opens `name` of the directory open at `directory` (AT_FDCWD for the current one),
    // following a link as any open does. The file is not open when the name holds anything but
    // a regular file or cannot be opened.
    BoundedFile(int directory, const FileName& name, ReadLimits limits);

    bool isOpen() const { return file_.get() >= 0; }
    // Of an open file.
    const struct stat& status() const { return status_; }
    std::int64_t size() const { return static_cast<std::int64_t>(status_.st_size); }

    // Up to `length` bytes from `offset`: fewer where the file ends, where a read fails, or
    // once the limits are spent, and none from then on. Valid until the next call.
    std::span<const unsigned char> read(std::int64_t offset, std::size_t length);
    // Whether a read was cut short or refused by the limits.
    bool limitsReached() const { return limitsReached_; }

  private:
    // Bytes of the file from `start`, which a read took.
    struct Held {
        std::vector<unsigned char> bytes;
        std::int64_t start = 0;
    };

    // Reads up to `length` bytes from `offset` into `held`, within the limits left: the bytes
    // `held` holds then.
    std::span<const unsigned char> readInto(Held& held, std::int64_t offset, std::size_t length);

    Descriptor file_;
    struct stat status_ {};
    ReadLimits left_;
    bool limitsReached_ = false;
    // The windows the last two small reads that found none took, the newer second: a reader
    // of tags goes to and fro between the start of a file and its end.
    std::array<Held, 2> windows_;
    // The last read larger than the window, whole: a reader that checks a tag's structure
    // before the library parses it reads it once.
    Held large_;
};

}  // namespace tobrelk::platform
