#pragma once

#include <string_view>

#include <QString>

namespace tobrelk::window {

// Title of every message box: the program file's name.
inline const QString kApplicationTitle = QStringLiteral("Tobrelk");

// Shows bytes that name a file or hold a message. Each byte that is not part of valid UTF-8
// shows as "\xFF", so that names differing only there can be told apart.
QString displayText(std::string_view bytes);

// The general error report's text: the message, with a full stop added when it ends in a
// letter or digit.
QString withFullStop(const QString& message);

}  // namespace tobrelk::window
