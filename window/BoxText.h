#pragma once

#include <string_view>

#include <QString>

namespace tobrelk::window {

// What a message box shows, and the details behind its button (none when empty).
struct BoxText {
    QString text;
    QString details;
};

// Bytes of a message for a box that must fit on the screen: a message too long or with too
// many lines is shortened in the middle, and then the whole of it goes to the details.
BoxText fittedText(std::string_view message);

}  // namespace tobrelk::window
