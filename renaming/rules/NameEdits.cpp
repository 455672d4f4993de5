#include "NameEdits.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QChar>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace tobrelk::renaming::rules {
namespace {

// Below U+0300, where the combining marks start, every code unit is a whole character and
// already composed, save a line break's "\r\n".
bool isSimpleText(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x300 && c != QLatin1Char('\r'); });
}

// The character at `at`, and how many code units it takes.
std::pair<char32_t, qsizetype> characterAt(QStringView text, qsizetype at) {
    const QChar unit = text[at];
    if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        return {QChar::surrogateToUcs4(unit, text[at + 1]), 2};
    }
    return {unit.unicode(), 1};
}

void append(QString& text, char32_t character) {
    if (QChar::requiresSurrogates(character)) {
        text += QChar(QChar::highSurrogate(character));
        text += QChar(QChar::lowSurrogate(character));
    } else {
        text += QChar(static_cast<char16_t>(character));
    }
}

bool isApostrophe(char32_t character) {
    return character == U'\'' || character == U'\u2019' || character == U'\u02BC';
}

// Writes `character` over the one at `place`, which takes `units` code units: a title case stays
// in its plane.
void replaceCharacter(QChar* place, qsizetype units, char32_t character) {
    if (QChar::requiresSurrogates(character) != (units == 2)) return;
    if (units == 2) {
        place[0] = QChar(QChar::highSurrogate(character));
        place[1] = QChar(QChar::lowSurrogate(character));
    } else {
        place[0] = QChar(static_cast<char16_t>(character));
    }
}

// Unicode's classes, answered at once for ASCII, which most names are.
bool isLetter(char32_t character) {
    return character < 0x80 ? (character | 0x20) - U'a' < 26 : QChar::isLetter(character);
}

bool keepsWordGoing(char32_t character) {
    return character < 0x80 ? character - U'0' < 10
                            : QChar::isMark(character) || QChar::isNumber(character);
}

// Lowers or raises the case of the first `end` code units of `text` and gives their new length,
// which a letter's full case mapping may change beyond ASCII.
qsizetype mapCase(QString& text, qsizetype end, bool upper, bool ascii) {
    if (!ascii) {
        const QString part = upper ? text.left(end).toUpper() : text.left(end).toLower();
        text.replace(0, end, part);
        return part.size();
    }
    QChar* units = text.data();
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t unit = units[i].unicode();
        if (static_cast<char16_t>(unit - (upper ? u'a' : u'A')) < 26) {
            units[i] = QChar(static_cast<char16_t>(unit ^ 0x20));
        }
    }
    return end;
}

// The first letter of each word, or of the whole text, of the first `end` code units of `text`
// as a title. Made apart for an ASCII text, where each code unit is a character whose class
// is known at once.
template <bool Ascii>
void capitalise(QString& text, qsizetype end, bool eachWord) {
    QChar* const units = text.data();
    const QStringView part(units, end);
    const auto characterAt = [part](qsizetype at) {
        if constexpr (Ascii) {
            return std::pair<char32_t, qsizetype>(part[at].unicode(), 1);
        } else {
            return rules::characterAt(part, at);
        }
    };
    bool inWord = false;
    bool capitalised = false;
    for (qsizetype at = 0; at < end;) {
        const auto [character, length] = characterAt(at);
        if (isLetter(character)) {
            if (!inWord && (eachWord || !capitalised)) {
                replaceCharacter(units + at, length, QChar::toTitleCase(character));
                capitalised = true;
            }
            inWord = true;
        } else if (keepsWordGoing(character)) {
            inWord = true;
        } else {
            // "l'été" is one word; "rock 'n' roll" three.
            inWord = inWord && isApostrophe(character) && at + length < end &&
                     isLetter(characterAt(at + length).first);
        }
        at += length;
    }
}

// What a letter with no accent to take off stands for in Latin letters alone.
const char* latinSpelling(char32_t character) {
    switch (character) {
        case U'œ':
            return "oe";
        case U'Œ':
            return "OE";
        case U'æ':
            return "ae";
        case U'Æ':
            return "AE";
        case U'ß':
            return "ss";
        case U'ẞ':
            return "SS";
        case U'ø':
            return "o";
        case U'Ø':
            return "O";
        case U'ł':
            return "l";
        case U'Ł':
            return "L";
        case U'đ':
            return "d";
        case U'Đ':
            return "D";
        case U'ð':
            return "d";
        case U'Ð':
            return "D";
        case U'þ':
            return "th";
        case U'Þ':
            return "TH";
        case U'ı':
            return "i";
        case U'ĳ':
            return "ij";
        case U'Ĳ':
            return "IJ";
        case U'ŀ':
            return "l";
        case U'Ŀ':
            return "L";
        case U'ﬀ':
            return "ff";
        case U'ﬁ':
            return "fi";
        case U'ﬂ':
            return "fl";
        case U'ﬃ':
            return "ffi";
        case U'ﬄ':
            return "ffl";
        case U'ﬅ':
            return "st";
        case U'ﬆ':
            return "st";
        default:
            return nullptr;
    }
}

// The accents Latin letters carry: the combining diacritical marks.
bool isLatinAccent(char32_t character) {
    return character >= 0x300 && character <= 0x36F;
}

std::vector<qsizetype> characterBoundaries(const QString& text) {
    std::vector<qsizetype> boundaries{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype next; (next = finder.toNextBoundary()) > 0;) boundaries.push_back(next);
    return boundaries;
}

}  // namespace

qsizetype extensionDot(QStringView name) {
    // As processing::extractFileExt splits a name, save that a leading dot hides a file rather
    // than starting an extension.
    for (qsizetype i = name.size(); i-- > 0;) {
        switch (name[i].unicode()) {
            case u'.':
                return i > 0 ? i : -1;
            case u'\\':
            case u':':
            case u'/':
                return -1;
            default:
                break;
        }
    }
    return -1;
}

std::string encodeName(const QString& text) {
    if (!isAscii(text)) return text.toUtf8().toStdString();
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    const QChar* units = text.constData();
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(units[i].unicode());
    return bytes;
}

bool decodeName(std::string_view name, QString& text) {
    // UTF-16 never takes more code units than UTF-8 takes bytes.
    text.resize(static_cast<qsizetype>(name.size()));
    QChar* units = text.data();
    if (isAscii(name)) {
        for (std::size_t i = 0; i < name.size(); ++i) {
            units[i] = QChar(static_cast<char16_t>(static_cast<unsigned char>(name[i])));
        }
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QChar* end = decoder.appendToBuffer(
        units, QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    text.truncate(end - units);
    return !decoder.hasError();
}

qsizetype partEnd(QStringView name, Target target) {
    const qsizetype dot = target == Target::Name ? extensionDot(name) : -1;
    return dot < 0 ? name.size() : dot;
}

// Plain loops, which the compiler turns into vector instructions.
bool isAscii(std::string_view bytes) {
    unsigned char bits = 0;
    for (const char byte : bytes) bits |= static_cast<unsigned char>(byte);
    return bits < 0x80;
}

bool isAscii(QStringView text) {
    char16_t bits = 0;
    for (const QChar unit : text) bits |= unit.unicode();
    return bits < 0x80;
}

void changeCase(QString& text, qsizetype end, CaseStyle style) {
    const bool ascii = isAscii(QStringView(text).left(end));
    end = mapCase(text, end, style == CaseStyle::Upper, ascii);
    if (style == CaseStyle::EachWord || style == CaseStyle::FirstLetter) {
        if (ascii) {
            capitalise<true>(text, end, style == CaseStyle::EachWord);
        } else {
            capitalise<false>(text, end, style == CaseStyle::EachWord);
        }
    }
}

qsizetype characterOffset(const QString& text, int count, CountFrom from) {
    if (isSimpleText(text)) {
        const qsizetype units = std::min<qsizetype>(count, text.size());
        return from == CountFrom::Start ? units : text.size() - units;
    }
    const std::vector<qsizetype> boundaries = characterBoundaries(text);
    const auto characters = static_cast<qsizetype>(boundaries.size() - 1);
    const qsizetype counted = std::min<qsizetype>(count, characters);
    return boundaries[from == CountFrom::Start ? counted : characters - counted];
}

void removeSpacesAtEnds(QString& text) {
    text = std::move(text).trimmed();
}

void removeRepeatedSpaces(QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!(at > 0 && text[at].isSpace() && text[at - 1].isSpace())) result += text[at];
    }
    text = std::move(result);
}

void removeAccents(QString& text) {
    if (isAscii(text)) return;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    bool changed = false;
    // Whether the marks met now follow a Latin letter: other scripts keep theirs.
    bool afterLatin = false;
    for (qsizetype at = 0; at < decomposed.size();) {
        const auto [character, units] = characterAt(decomposed, at);
        at += units;
        if (afterLatin && isLatinAccent(character)) {
            changed = true;
            continue;
        }
        if (!QChar::isMark(character)) afterLatin = QChar::script(character) == QChar::Script_Latin;
        if (const char* spelling = latinSpelling(character)) {
            result += QLatin1String(spelling);
            changed = true;
        } else {
            append(result, character);
        }
    }
    if (changed) text = result.normalized(QString::NormalizationForm_C);
}

bool isForbiddenCharacter(char32_t character) {
    switch (character) {
        case U'<':
        case U'>':
        case U':':
        case U'"':
        case U'\\':
        case U'|':
        case U'?':
        case U'*':
        case U'\x7f':
            return true;
        default:
            return character < 0x20;
    }
}

void replaceForbiddenCharacters(QString& text, const QString& replacement) {
    if (std::none_of(text.begin(), text.end(),
                     [](QChar c) { return isForbiddenCharacter(c.unicode()); })) {
        return;
    }
    QString result;
    result.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        if (isForbiddenCharacter(c.unicode())) {
            result += replacement;
        } else {
            result += c;
        }
    }
    text = std::move(result);
}

bool isOneCharacter(const QString& text) {
    return !text.isEmpty() && characterBoundaries(text).size() == 2;
}

}  // namespace tobrelk::renaming::rules
