#include "ErrorReport.h"

namespace tobrelk::window {

QString displayText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back().isLetterOrNumber()) return message + '.';
    return message;
}

}  // namespace tobrelk::window
