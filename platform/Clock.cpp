/*
 * Wraps the two standard clocks as callables that read the time anew at each call, converted to
 * nanoseconds whatever tick the library's clock uses.
 */
#include "Clock.h"

#include <chrono>

namespace tobrelk::platform {

Clock systemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

Clock steadyClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

}  // namespace tobrelk::platform
