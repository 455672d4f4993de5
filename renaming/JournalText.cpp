/*
 * Writes bytes as printable ASCII without spaces and reads them back. Both ways share one test of
 * which bytes stand for themselves, so a byte string has exactly one accepted form.
 */
#include "JournalText.h"

namespace tobrelk::renaming {
namespace {

bool standsForItself(unsigned char byte) {
    return byte >= 0x21 && byte <= 0x7e && byte != '%';
}

// Lower-case digits give -1, as the encoder writes upper case only.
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
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (standsForItself(byte)) continue;
        // Plain bytes are copied in runs: the one that ends just before this byte goes out first.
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
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        if (standsForItself(byte)) {
            bytes += field[i];
            continue;
        }
        if (byte != '%' || field.size() - i < 3) return std::nullopt;
        const int high = hexValue(field[i + 1]);
        const int low = hexValue(field[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const auto escaped = static_cast<unsigned char>(high * 16 + low);
        // An escape for a byte that needs none is refused: %41 gives 0x41, 'A', which is written
        // plain, while %20 gives a space.
        if (standsForItself(escaped)) return std::nullopt;
        bytes += static_cast<char>(escaped);
        i += 2;
    }
    return bytes;
}

}  // namespace tobrelk::renaming
