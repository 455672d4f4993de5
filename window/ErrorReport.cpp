#include "ErrorReport.h"

#include <QStringDecoder>

#include "Utf8Bytes.h"
#include "platform/ShownName.h"

namespace tobrelk::window {
namespace {

// Length of the valid UTF-8 sequence at the start of `bytes`, 0 when there is none: no
// overlong form, no surrogate, nothing above U+10FFFF.
std::size_t validSequence(std::string_view bytes) {
    const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(at(i))) return 0;
    }
    return length;
}

QString withInvalidBytesEscaped(std::string_view bytes) {
    QString text;
    std::size_t validStart = 0;
    const auto flushValid = [&](std::size_t end) {
        text +=
            QString::fromUtf8(bytes.data() + validStart, static_cast<qsizetype>(end - validStart));
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = validSequence(bytes.substr(i));
        if (length > 0) {
            i += length;
            continue;
        }
        flushValid(i);
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
        validStart = ++i;
    }
    flushValid(bytes.size());
    return text;
}

// Lists paint every visible row through here: valid UTF-8 is decoded in one pass.
QString decoded(std::string_view bytes) {
    // A name may well start with a byte order mark: it is kept like any other character.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!decoder.hasError()) return text;
    return withInvalidBytesEscaped(bytes);
}

}  // namespace

QString displayText(std::string_view bytes) {
    return decoded(platform::escapedMessage(bytes));
}

QString displayName(std::string_view name) {
    return decoded(platform::escapedName(name));
}

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().isLetterOrNumber()) return message + '.';
    return message;
}

}  // namespace tobrelk::window
