/*
 * Reads integers through a single parser that gives no value for a text it refuses; one entry
 * point turns that into an exception, the other into the caller's fallback. The exception's
 * message shows the text escaped, within a translated pattern.
 */
#include "IntegerConversion.h"

#include <limits>
#include <optional>

#include "platform/ShownName.h"
#include "platform/Translation.h"

namespace tobrelk::processing {
namespace {

// Starting from `base` makes one final test refuse both characters that are no digits and digits
// too large, such as "A" in base 10.
int digitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Hexadecimal texts cover the full 32 bits, so "$FFFFFFFF" is -1; decimal ones must fit the
// signed range.
std::optional<std::int32_t> parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // No digit follows the sign or prefix: "", "-" and "$" are refused.
    if (i == text.size()) return std::nullopt;
    // The decimal limit is one above the largest positive value, to admit -2147483648; without a
    // minus it is refused after the loop.
    const std::uint64_t limit =
        base == 16 ? std::numeric_limits<std::uint32_t>::max() : std::uint64_t{1} << 31;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        // Tested after each digit, so the 64-bit magnitude cannot wrap, however long the text.
        if (magnitude > limit) return std::nullopt;
    }
    if (base == 10 && !negative && magnitude == limit) return std::nullopt;
    // Negation wraps modulo 2^32: "-$1" gives 0xFFFFFFFF, hence -1.
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
    return static_cast<std::int32_t>(bits);
}

std::string conversionMessage(std::string_view text) {
    return platform::fillIn(
        platform::translate("IntegerConversion", "'%1' n'est pas une valeur entière correcte"),
        {platform::escapedName(text)});
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(conversionMessage(text)) {}

std::int32_t strToInt(std::string_view text) {
    if (const auto value = parse(text)) return *value;
    throw ConversionError(text);
}

std::int32_t strToIntDef(std::string_view text, std::int32_t fallback) {
    return parse(text).value_or(fallback);
}

}  // namespace tobrelk::processing
