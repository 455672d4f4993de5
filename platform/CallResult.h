#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "SystemError.h"

namespace tobrelk::platform {

// What a rename tells of the file it moved, learnt by the check it makes before renaming.
struct Renamed {
    // Nanoseconds since the epoch; 0 where the file system keeps no birth time.
    std::uint64_t birth = 0;
};

// What a file-system call gives back: its value, or the error it failed with.
template <typename Value>
class [[nodiscard]] CallResult {
  public:
    // A success of a call whose value tells nothing more, or that it may leave unknown.
    CallResult() requires std::is_class_v<Value> && std::default_initializable<Value> {}
    CallResult(Value value) : state_(std::move(value)) {}
    CallResult(SystemError failure) : state_(failure) {}

    explicit operator bool() const { return std::holds_alternative<Value>(state_); }
    // Of a success only.
    const Value& value() const { return std::get<Value>(state_); }
    // The error of a failure; none for a success.
    SystemError error() const { return *this ? SystemError() : std::get<SystemError>(state_); }

  private:
    std::variant<Value, SystemError> state_;
};

using RenameResult = CallResult<Renamed>;

}  // namespace tobrelk::platform
