/*
 * Turns arbitrary bytes into space-free printable ASCII and back, copying each run of plain bytes
 * whole and handling escapes one at a time between runs. Both directions share one test of which
 * bytes stay plain, so changing it changes what is written and what is accepted together.
 */
#include "JournalText.h"

#include <algorithm>

namespace tobrelk::history {
namespace {

bool standsForItself(unsigned char byte) {
    return byte >= 0x21 && byte <= 0x7e && byte != '%';
}

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

void appendEncoded(std::string& line, std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Unsigned, since a negative char shifted right would index before `digits`; 0xE9 gives 14
        // and 9, hence %E9.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (standsForItself(byte)) continue;
        line.append(bytes, plainFrom, i - plainFrom);
        const char escape[] = {'%', digits[byte >> 4], digits[byte & 0xf]};
        line.append(escape, sizeof escape);
        plainFrom = i + 1;
    }
    line.append(bytes, plainFrom);
}

std::optional<std::string> decoded(std::string_view field) {
    std::string bytes;
    bytes.reserve(field.size());
    std::size_t plainFrom = 0;
    // An empty field skips the loop and gives an empty string, not none.
    while (plainFrom < field.size()) {
        // Without a further '%', `find` returns npos, which `min` brings down to the field's end.
        const std::size_t escape = std::min(field.find('%', plainFrom), field.size());
        const std::string_view plain = field.substr(plainFrom, escape - plainFrom);
        if (!std::all_of(plain.begin(), plain.end(), standsForItself)) return std::nullopt;
        bytes += plain;
        if (escape == field.size()) break;
        // Both digits must be there before they are read: "%4" leaves two characters and is
        // refused.
        if (field.size() - escape < 3) return std::nullopt;
        const int high = hexValue(field[escape + 1]);
        const int low = hexValue(field[escape + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const auto byte = static_cast<unsigned char>(high * 16 + low);
        if (standsForItself(byte)) return std::nullopt;
        bytes += static_cast<char>(byte);
        plainFrom = escape + 3;
    }
    return bytes;
}

}  // namespace tobrelk::history
