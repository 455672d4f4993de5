#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace tobrelk::window {

inline constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();

// `text` cut down to at most `characters` characters on at most `lines` lines by keeping its
// start and its end around "…"; unchanged when it fits. Characters are counted as UTF-8 and
// never split; a byte that starts none counts as one.
std::string elideMiddle(std::string_view text, std::size_t characters,
                        std::size_t lines = kAnyLength);

}  // namespace tobrelk::window
