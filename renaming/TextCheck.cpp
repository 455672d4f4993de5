/*
 * Stops a text that cannot go into file names before any name is made from it: checkNamingText
 * scans the text and throws an exception that carries its own translated message.
 */
#include "TextCheck.h"

#include "platform/Translation.h"

namespace tobrelk::renaming {

bool holdsControlCharacter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of a multi-byte UTF-8 character are 0x80 or above, so this test cannot match part
        // of one.
        if (byte < 0x20 || byte == 0x7F) return true;
        // U+0080 to U+009F.
        if (byte == 0xC2 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // C2 85 (U+0085) ends here, while C2 A0, the no-break space, passes.
            return true;
        }
    }
    return false;
}

ControlCharacterInText::ControlCharacterInText()
    : std::runtime_error(platform::translate(
          "TextCheck",
          "Le texte contient un caractère de contrôle (saut de ligne, retour chariot, "
          "tabulation…) qui ne peut pas entrer dans un nom de fichier\u00a0: aucun fichier n'a été "
          "renommé")) {}

SlashInText::SlashInText()
    : std::runtime_error(platform::translate(
          "TextCheck",
          "Le texte contient le caractère «\u00a0/\u00a0», qui sépare les répertoires et ne peut "
          "pas entrer dans un nom de fichier\u00a0: aucun fichier n'a été renommé")) {}

void checkNamingText(TextPlacement placement, std::string_view text) {
    if (placement == TextPlacement::Erase) return;
    // Tested first, so a text with both a tab and "/" is reported as ControlCharacterInText.
    if (holdsControlCharacter(text)) throw ControlCharacterInText();
    if (text.find('/') != std::string_view::npos) throw SlashInText();
}

}  // namespace tobrelk::renaming
