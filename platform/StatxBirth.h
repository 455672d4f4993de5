#pragma once

#include <cstdint>

#include <sys/stat.h>

namespace tobrelk::platform {

// The birth time a statx call gave, in nanoseconds since the epoch; 0 where the file system
// gave none.
inline std::uint64_t birthOf(const struct statx& status) {
    if ((status.stx_mask & STATX_BTIME) == 0) return 0;
    return static_cast<std::uint64_t>(status.stx_btime.tv_sec) * 1'000'000'000U +
           status.stx_btime.tv_nsec;
}

}  // namespace tobrelk::platform
