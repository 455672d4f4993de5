#pragma once

#include <string_view>

#include <QString>

namespace tobrelk::window {

// Title of every message box: the program file's name.
inline const QString kApplicationTitle = QStringLiteral("Tobrelk");

// Shows bytes that hold a message. Each byte that is not part of valid UTF-8 shows as "\xFF",
// so that names differing only there can be told apart, and each control or bidirectional
// formatting character but the message's line breaks as an escape (platform/ShownName.h).
QString displayText(std::string_view bytes);
// Shows the bytes of a name, line breaks escaped too.
QString displayName(std::string_view name);

// The general error report's text: the message, with a full stop added when it ends in a
// letter or digit.
QString withFullStop(const QString& message);

}  // namespace tobrelk::window
