#include "CaseInsensitiveErase.h"

#include <algorithm>
#include <vector>

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace tobrelk::renaming {
namespace {

// A byte outside valid UTF-8 becomes this plus its value: beyond every code point, so it
// only ever equals the same byte.
constexpr char32_t kUndecodableByte = 0x110000;

// Length of the valid UTF-8 sequence that starts at `at`, its code point in `codePoint`; 0
// when none starts there (overlong forms and surrogates included).
std::size_t decodeAt(std::string_view bytes, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

// A text's upper-case form, one character or stray byte at a time, so that every unit of
// the text keeps its own stretch of symbols even when its upper case is longer ("ß", "SS").
struct UpperForm {
    std::vector<char32_t> symbols;
    // Per unit: where its bytes start, and where its symbols start.
    std::vector<std::size_t> byteStart;
    std::vector<std::size_t> symbolStart;
};

UpperForm upperForm(std::string_view text, const QLocale& locale) {
    UpperForm form;
    for (std::size_t at = 0; at < text.size();) {
        form.byteStart.push_back(at);
        form.symbolStart.push_back(form.symbols.size());
        char32_t codePoint = 0;
        const std::size_t length = decodeAt(text, at, codePoint);
        if (length == 0) {
            form.symbols.push_back(kUndecodableByte + static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        // One character: QString::fromUcs4 would drop a U+FEFF as a byte-order mark.
        const QString character = QStringView(QChar::fromUcs4(codePoint)).toString();
        for (const char32_t symbol : locale.toUpper(character).toUcs4()) {
            form.symbols.push_back(symbol);
        }
        at += length;
    }
    form.byteStart.push_back(text.size());
    form.symbolStart.push_back(form.symbols.size());
    return form;
}

}  // namespace

std::string eraseIgnoringCase(std::string_view name, std::string_view text) {
    if (text.empty()) return std::string(name);
    const QLocale locale;
    const UpperForm target = upperForm(name, locale);
    const std::vector<char32_t> sought = upperForm(text, locale).symbols;
    const std::size_t units = target.byteStart.size() - 1;
    std::string result;
    std::size_t copiedUpTo = 0;
    for (std::size_t unit = 0; unit < units;) {
        const std::size_t start = target.symbolStart[unit];
        const std::size_t end = start + sought.size();
        // A match must also end where a unit of the name ends.
        const auto endUnit =
            std::lower_bound(target.symbolStart.begin() + unit + 1, target.symbolStart.end(), end);
        if (endUnit != target.symbolStart.end() && *endUnit == end &&
            std::equal(sought.begin(), sought.end(), target.symbols.begin() + start)) {
            result.append(name.substr(copiedUpTo, target.byteStart[unit] - copiedUpTo));
            unit = static_cast<std::size_t>(endUnit - target.symbolStart.begin());
            copiedUpTo = target.byteStart[unit];
        } else {
            ++unit;
        }
    }
    result.append(name.substr(copiedUpTo));
    return result;
}

}  // namespace tobrelk::renaming
