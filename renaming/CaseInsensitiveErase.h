#pragma once

#include <string>
#include <string_view>

namespace tobrelk::renaming {

// `name` without the occurrences of `text`, found from left to right without overlap by
// comparing the upper-case forms of both under the user's locale. Both are bytes: each valid
// UTF-8 character is compared whole, each byte outside valid UTF-8 matches only itself, and
// everything outside the occurrences is kept byte for byte. An empty text removes nothing.
std::string eraseIgnoringCase(std::string_view name, std::string_view text);

}  // namespace tobrelk::renaming
