#include "ShownName.h"

#include <cstdio>

namespace tobrelk::platform {
namespace {

enum class LineBreaks { Escape, Keep };

// The code point of the two- or three-byte UTF-8 sequence at the start of `bytes` when it is
// one to escape: a C1 control, a line or paragraph separator, or a bidirectional mark,
// embedding, override or isolate. 0 otherwise. Their lead bytes are never continuation bytes,
// so a match never starts inside another character.
char32_t unshowableCharacter(std::string_view bytes) {
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && at(0) == 0xC2 && at(1) >= 0x80 && at(1) <= 0x9F) return at(1);
    if (bytes.size() >= 2 && at(0) == 0xD8 && at(1) == 0x9C) return U'\u061C';
    if (bytes.size() < 3 || at(0) != 0xE2 || (at(1) != 0x80 && at(1) != 0x81)) return 0;
    const char32_t character = 0x2000 + ((at(1) & 0x3Fu) << 6) + (at(2) & 0x3Fu);
    const bool unshowable =
        (at(2) & 0xC0) == 0x80 && (character == 0x200E || character == 0x200F ||
                                   (character >= 0x2028 && character <= 0x202E) ||
                                   (character >= 0x2066 && character <= 0x2069));
    return unshowable ? character : 0;
}

std::string escaped(std::string_view bytes, LineBreaks lineBreaks) {
    std::string shown;
    shown.reserve(bytes.size());
    char escape[16];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n' && lineBreaks == LineBreaks::Keep) {
            shown += '\n';
        } else if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else if (const char32_t character = unshowableCharacter(bytes.substr(i))) {
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(character));
            shown += escape;
            i += character < 0x800 ? 1 : 2;
        } else {
            shown += bytes[i];
        }
    }
    return shown;
}

}  // namespace

std::string escapedName(std::string_view name) {
    return escaped(name, LineBreaks::Escape);
}

std::string escapedMessage(std::string_view message) {
    return escaped(message, LineBreaks::Keep);
}

}  // namespace tobrelk::platform
