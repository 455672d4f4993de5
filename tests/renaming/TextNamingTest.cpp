/*
 * Checks how a new name is made by adding a text to an old one or by erasing the text from it. A
 * table of cases runs through textName, mostly on erasing, where matching ignores case yet the
 * rest of the name must stay byte for byte as it was. The last test has textRenames apply one text
 * to a list of names, in order.
 */
#include <string>

#include <gtest/gtest.h>

#include "renaming/TextNaming.h"

namespace tobrelk::renaming {
namespace {

struct NamingCase {
    TextPlacement placement;
    std::string text;
    std::string name;
    std::string expected;
};

constexpr auto kBefore = TextPlacement::Before;
constexpr auto kAfter = TextPlacement::After;
constexpr auto kErase = TextPlacement::Erase;

TEST(TextName, PlacesOrErasesTheText) {
    // Matching goes by upper case but takes whole characters: ß becomes SS, so ss erases it from
    // Straße, while sa would need only half of the ß in ßa and finds nothing. Some literals are
    // split after a \x escape because it takes in every hex digit that follows, so \xfe and the 1
    // of 1.jpg would become one escape.
    const NamingCase cases[] = {
        {kBefore, "2021_", "photo.jpg", "2021_photo.jpg"},
        {kBefore, "old\\", "photo.jpg", "old\\photo.jpg"},
        {kBefore, "", "photo.jpg", "photo.jpg"},
        {kAfter, "_old", "photo.jpg", "photo.jpg_old"},
        {kAfter, "_v2", "a.jpg", "a.jpg_v2"},
        {kErase, "img_", "IMG_0001.JPG", "0001.JPG"},
        {kErase, "img_", "img_img_1.png", "1.png"},
        {kErase, "jp", "photo.jpg", "photo.g"},
        {kErase, "", "photo.jpg", "photo.jpg"},
        {kErase, "xyz", "photo.jpg", "photo.jpg"},
        {kErase, "photo.jpg", "PHOTO.JPG", ""},
        // Left to right without overlap.
        {kErase, "aa", "aaa", "a"},
        {kErase, "aba", "ababa", "ba"},
        {kErase, "é", "CAFÉ_été", "CAF_t"},
        {kErase, "ÉTÉ", "été.txt", ".txt"},
        // An upper case longer than its character neither shifts nor splits a match.
        {kErase, "img_", "ßimg_1.png", "ß1.png"},
        {kErase, "IMG_", "straße_img_1", "straße_1"},
        {kErase, "ss", "Straße", "Strae"},
        {kErase, "ß", "STRASSE", "STRAE"},
        {kErase, "sa", "ßa", "ßa"},
        {kErase, "s", "ß", "ß"},
        {kErase, "ﬁ", "ﬁle FILE", "le LE"},
        // Bytes outside valid UTF-8 stay as they were and match only themselves.
        {kErase, "img_",
         "\xffIMG_\xfe"
         "1.jpg",
         "\xff\xfe"
         "1.jpg"},
        {kErase, "\xff",
         "a\xff"
         "b\xfe",
         "ab\xfe"},
        {kErase, "é",
         "\xc3"
         "é\xc3",
         "\xc3\xc3"},
        {kErase, "a",
         "\xe2\x82"
         "a",
         "\xe2\x82"},
        {kErase, "\xc0\xa0", "x\xc0\xa0y", "xy"},
        {kErase, " ", "x\xc0\xa0y", "x\xc0\xa0y"},
        // U+FEFF inside a name is a character like any other, not a byte-order mark.
        {kErase, "\xef\xbb\xbf",
         "a\xef\xbb\xbf"
         "b",
         "ab"},
        {kErase, "\xff\xef\xbb\xbf", "\xff\xef\xbb\xbf", ""},
    };
    for (const auto& [placement, text, name, expected] : cases) {
        EXPECT_EQ(textName(placement, text, name), expected)
            << static_cast<int>(placement) << " '" << text << "' '" << name << "'";
    }
}

TEST(TextRenames, PairEveryNameWithItsNewName) {
    // The text goes behind the extension, so a.jpg becomes a.jpg_x and not a_x.jpg.
    EXPECT_EQ(textRenames({"a.jpg", "b"}, kAfter, "_x"),
              (RenameList{{"a.jpg", "a.jpg_x"}, {"b", "b_x"}}));
}

}  // namespace
}  // namespace tobrelk::renaming
