#pragma once

#include <string_view>

#include <QString>

namespace tobrelk::window {

// Title of every message box: the program file's name.
inline const QString kApplicationTitle = QStringLiteral("Tobrelk");

// Shows bytes that name a file or hold a message; invalid UTF-8 is shown, never kept.
QString displayText(std::string_view bytes);

// The general error report's text: the message, with a full stop added when it ends in a
// letter or digit.
QString withFullStop(const QString& message);

}  // namespace tobrelk::window
