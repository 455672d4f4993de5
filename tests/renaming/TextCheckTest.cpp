/*
 * Checks which texts may go into file names, and that the answer depends on the placement. For a
 * text to be added before or after a name, checkNamingText throws one exception type for control
 * characters and another for slashes; the same texts pass when they are to be erased. The messages
 * of both exceptions are compared word for word.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "renaming/TextCheck.h"

namespace tobrelk::renaming {
namespace {

TEST(TextCheck, RefusesAControlCharacterThatWouldGoIntoTheNames) {
    // The explicit length keeps the NUL inside the text, where a plain literal would end. The last
    // two entries are U+0085 and U+009F in UTF-8, control characters beyond ASCII.
    for (const std::string& text :
         std::vector<std::string>{"a\nb", "\r", "\t_", std::string("x\0y", 3), "\x1b[0m", "\x7f",
                                  "nel\xc2\x85", "\xc2\x9f"}) {
        for (const auto placement : {TextPlacement::Before, TextPlacement::After}) {
            EXPECT_THROW(checkNamingText(placement, text), ControlCharacterInText) << text;
        }
        // Erasing it only takes it out of names that hold it.
        EXPECT_NO_THROW(checkNamingText(TextPlacement::Erase, text)) << text;
    }
}

// A new name holding "/" would be a path: the text is refused before any rename is tried.
TEST(TextCheck, RefusesASlashThatWouldGoIntoTheNames) {
    for (const std::string& text : std::vector<std::string>{"/", "old/", "/x", "a/b/c"}) {
        for (const auto placement : {TextPlacement::Before, TextPlacement::After}) {
            EXPECT_THROW(checkNamingText(placement, text), SlashInText) << text;
        }
        EXPECT_NO_THROW(checkNamingText(TextPlacement::Erase, text)) << text;
    }
}

TEST(TextCheck, LetsAnyOtherTextThrough) {
    // U+00A0 comes right after the last of those controls, and \xc3\x85 is Å, which ends in the
    // same byte as the refused U+0085, so a check of single bytes would fail here.
    for (const std::string& text : std::vector<std::string>{
             "", "2021_", " ", "é ü ß € 😀", "\xc2\xa0", "\xc3\x85", "\xff", "\\", "a:b"}) {
        EXPECT_NO_THROW(checkNamingText(TextPlacement::Before, text)) << text;
    }
}

TEST(TextCheck, SaysThatNothingWasRenamed) {
    EXPECT_STREQ(
        ControlCharacterInText().what(),
        "Le texte contient un caractère de contrôle (saut de ligne, retour chariot, "
        "tabulation…) qui ne peut pas entrer dans un nom de fichier\u00a0: aucun fichier n'a "
        "été renommé");
    EXPECT_STREQ(SlashInText().what(),
                 "Le texte contient le caractère «\u00a0/\u00a0», qui sépare les répertoires et "
                 "ne peut pas entrer dans un nom de fichier\u00a0: aucun fichier n'a été renommé");
}

}  // namespace
}  // namespace tobrelk::renaming
