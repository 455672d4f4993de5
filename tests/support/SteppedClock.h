#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/Clock.h"

namespace tobrelk::testing {

// A monotonic clock that moves only when a test moves it, so that a test crosses the progress
// dialog's delay without waiting for it. Read and moved from any thread.
class SteppedClock {
  public:
    platform::Clock clock() {
        return [this] {
            ++readings_;
            return now_.load();
        };
    }
    void advance(std::chrono::nanoseconds by) { now_ += by.count(); }
    // Returns once the clock has been read again, as the window's timer reads it at its next
    // tick while work goes on aside.
    void awaitReading() const {
        const std::uint64_t seen = readings_.load();
        while (readings_.load() == seen) std::this_thread::yield();
    }

  private:
    std::atomic<std::int64_t> now_ = 0;
    std::atomic<std::uint64_t> readings_ = 0;
};

}  // namespace tobrelk::testing
