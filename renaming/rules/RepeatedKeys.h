#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tobrelk::renaming::rules {

struct RepeatedKey {
    std::string key;
    // Its object's place in the nearest array around it; none outside any array.
    std::optional<std::size_t> element;
};

// The first key that an object of `json`, a valid JSON text, holds twice: JSON allows it, and
// readers keep one or the other.
std::optional<RepeatedKey> firstRepeatedKey(std::string_view json);

}  // namespace tobrelk::renaming::rules
