#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tobrelk::testing {

// The bytes read so far, by the kernel's count, of `io` ("/proc/thread-self/io" for the calling
// thread, "/proc/self/io" for the process).
inline std::int64_t bytesReadBy(const char* io) {
    std::ifstream counts(io);
    std::string key;
    std::int64_t value = 0;
    while (counts >> key >> value) {
        if (key == "rchar:") return value;
    }
    throw std::runtime_error(std::string("no rchar in ") + io);
}

inline std::int64_t bytesReadByThisThread() {
    return bytesReadBy("/proc/thread-self/io");
}

inline std::int64_t bytesReadByThisProcess() {
    return bytesReadBy("/proc/self/io");
}

}  // namespace tobrelk::testing
