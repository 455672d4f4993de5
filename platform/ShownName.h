#pragma once

#include <string>
#include <string_view>

namespace tobrelk::platform {

// A name's bytes as they are shown: each control character and each character that changes
// the direction or the lines of a text written as an escape (`\n`, `\t`, `\x1B`, `\x7F`,
// `\u0085`, `\u202E`), so that no name can pass for another or rearrange the line it is shown
// in. Every other byte stays, valid UTF-8 or not.
std::string escapedName(std::string_view name);

// The same for a message built around names, whose own line breaks stay.
std::string escapedMessage(std::string_view message);

}  // namespace tobrelk::platform
