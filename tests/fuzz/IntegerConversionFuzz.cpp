// Differential check of the integer conversion against a plain reading of its grammar.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "platform/ShownName.h"
#include "processing/IntegerConversion.h"

namespace {

// Leading blanks, a sign, then decimal digits or hexadecimal ones behind "$", "x", "X",
// "0x" or "0X"; hexadecimal values fill 32 bits, decimal ones must fit the signed range.
std::optional<std::int32_t> reference(const std::string& text) {
    static const std::regex hex(R"(^ *([+-]?)(\$|x|X|0x|0X)([0-9a-fA-F]+)$)");
    static const std::regex decimal(R"(^ *([+-]?)([0-9]+)$)");
    std::smatch match;
    const bool isHex = std::regex_match(text, match, hex);
    if (!isHex && !std::regex_match(text, match, decimal)) return std::nullopt;
    std::string digits = match[isHex ? 3 : 2].str();
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > (isHex ? 8u : 10u)) return std::nullopt;
    const long long magnitude = std::stoll(digits, nullptr, isHex ? 16 : 10);
    const bool negative = match[1].str() == "-";
    if (isHex) {
        const auto bits = static_cast<std::uint32_t>(negative ? -magnitude : magnitude);
        return static_cast<std::int32_t>(bits);
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<std::int32_t> converted;
    try {
        converted = tobrelk::processing::strToInt(text);
    } catch (const tobrelk::processing::ConversionError& error) {
        // The text is shown as names are, its control characters escaped.
        const std::string expected =
            "'" + tobrelk::platform::escapedName(text) + "' n'est pas une valeur entière correcte";
        if (error.what() != expected) std::abort();
    }
    if (converted != reference(text)) std::abort();
    return 0;
}
