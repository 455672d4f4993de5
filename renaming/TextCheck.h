#pragma once

#include <stdexcept>
#include <string_view>

#include "TextNaming.h"

namespace tobrelk::renaming {

// A text that would put a control character (line break, tab…) into every new name.
class ControlCharacterInText : public std::runtime_error {
  public:
    ControlCharacterInText();
};

// Whether `text` holds a control character: C0, DEL or C1 (as UTF-8).
bool holdsControlCharacter(std::string_view text);

// A text that would put "/" into every new name, which would then name a path, not a file.
class SlashInText : public std::runtime_error {
  public:
    SlashInText();
};

// Throws ControlCharacterInText when the text goes into the new names and holds a control
// character: C0, DEL or C1 (as UTF-8), and SlashInText when it holds "/". A text that is
// erased may hold any: it only leaves names.
void checkNamingText(TextPlacement placement, std::string_view text);

}  // namespace tobrelk::renaming
