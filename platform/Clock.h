#pragma once

#include <cstdint>
#include <functional>

namespace tobrelk::platform {

// Nanoseconds since the epoch, as a clock tells them. Only what is shown of a run (when it ended,
// when it was taken back) comes from one: a clock set wrong, or changed between runs, changes
// nothing of what undo, redo and the history take.
using Clock = std::function<std::int64_t()>;

// The machine's wall clock.
Clock systemClock();
// The machine's monotonic clock, from an unspecified start: how long something has lasted,
// whatever the time is set to meanwhile.
Clock steadyClock();

}  // namespace tobrelk::platform
