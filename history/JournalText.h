#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tobrelk::history {

// How a journal line holds a name or a path with its exact bytes: printable ASCII stays as it
// is, every other byte (space, newline, NUL, non-UTF-8) and '%' itself becomes %HH, upper-case.
// A line then splits at its spaces, and each field stands for exactly one byte string.
void appendEncoded(std::string& line, std::string_view bytes);

// The bytes back, or none for a field the encoding never writes: a byte outside printable
// ASCII, a '%' without two upper-case hex digits after it, or a %HH for a byte that needs none.
// Refusing those keeps one text for each journal.
std::optional<std::string> decoded(std::string_view field);

}  // namespace tobrelk::history
