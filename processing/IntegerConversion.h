#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tobrelk::processing {

// A text that is not an integer; the message names the text.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text);
};

// Converts text to a signed 32-bit integer: leading blanks, an optional sign, then decimal
// digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X". Throws ConversionError.
std::int32_t strToInt(std::string_view text);

// As strToInt, but a text that is not an integer reads as `fallback`.
std::int32_t strToIntDef(std::string_view text, std::int32_t fallback);

}  // namespace tobrelk::processing
