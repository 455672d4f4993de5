#pragma once

namespace tobrelk::platform {

// Why a system call failed: its errno, kept as it came from the call so that the report can
// compare it (EEXIST) and word it (describeError). As small as the int it wraps, since a batch
// of a million files keeps one per entry.
class SystemError {
  public:
    // No error.
    constexpr SystemError() = default;
    constexpr explicit SystemError(int number) : number_(number) {}

    constexpr int number() const { return number_; }
    constexpr explicit operator bool() const { return number_ != 0; }
    constexpr bool operator==(const SystemError&) const = default;

  private:
    int number_ = 0;
};

static_assert(sizeof(SystemError) == sizeof(int));

}  // namespace tobrelk::platform
