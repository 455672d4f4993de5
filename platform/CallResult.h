#pragma once

#include <cerrno>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <variant>

#include "FileName.h"

namespace tobrelk::platform {

// Why a file-system call failed: its errno, and the name that made it fail.
struct CallFailure {
    int errorNumber;
    FileName name;
};

// What a rename tells of the file it moved, learnt by the check it makes before renaming.
struct Renamed {
    // Nanoseconds since the epoch; 0 where the file system keeps no birth time.
    std::uint64_t birth = 0;
};

// What a file-system call gives back: its value, or why it failed. Only a failure holds a
// name, so a success allocates nothing.
template <typename Value>
class [[nodiscard]] CallResult {
  public:
    // A success of a call whose value tells nothing more, or that it may leave unknown.
    CallResult() requires std::is_class_v<Value> && std::default_initializable<Value> {}
    CallResult(Value value) : state_(std::move(value)) {}
    CallResult(CallFailure failure) : state_(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<Value>(state_); }
    // Of a success only.
    const Value& value() const { return std::get<Value>(state_); }
    // Of a failure only.
    const CallFailure& failure() const { return std::get<CallFailure>(state_); }
    // The errno of a failure, 0 for a success: what a record of errno values keeps.
    int errorNumber() const { return *this ? 0 : failure().errorNumber; }

  private:
    std::variant<Value, CallFailure> state_;
};

using RenameResult = CallResult<Renamed>;

// A rename that failed with `errorNumber`: the new name made it fail when that name is taken,
// otherwise the old one.
inline CallFailure renameFailure(int errorNumber, const FileName& from, const FileName& to) {
    return {errorNumber, errorNumber == EEXIST ? to : from};
}

}  // namespace tobrelk::platform
