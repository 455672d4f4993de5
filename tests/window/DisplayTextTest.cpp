#include <string>

#include <gtest/gtest.h>

#include "window/ErrorReport.h"

namespace tobrelk::window {
namespace {

struct Shown {
    std::string bytes;
    QString text;
};

class DisplayTextTest : public ::testing::TestWithParam<Shown> {};

TEST_P(DisplayTextTest, ShowsEachByteThatIsNotUtf8Escaped) {
    EXPECT_EQ(displayText(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DisplayTextTest,
    ::testing::Values(Shown{"photo.jpg", "photo.jpg"}, Shown{"", ""},
                      Shown{"été 😀.jpg", QString::fromUtf8("été 😀.jpg")},
                      // A byte order mark is a character of the name like any other.
                      Shown{"\xef\xbb\xbf"
                            "a",
                            QString(QChar(0xFEFF)) + "a"},
                      Shown{"\xff.jpg", "\\xFF.jpg"}, Shown{"\xc3.jpg", "\\xC3.jpg"},
                      Shown{"a\xff\xfe"
                            "b",
                            "a\\xFF\\xFEb"},
                      // A sequence cut short, an overlong form, a surrogate, beyond U+10FFFF.
                      Shown{"\xe2\x82"
                            "é",
                            "\\xE2\\x82é"},
                      Shown{"\xc0\xaf", "\\xC0\\xAF"}, Shown{"\xed\xa0\x80", "\\xED\\xA0\\x80"},
                      Shown{"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                      Shown{"\xf0\x9f\x98", "\\xF0\\x9F\\x98"}));

class DisplayNameTest : public ::testing::TestWithParam<Shown> {};

TEST_P(DisplayNameTest, ShowsEachCharacterThatCouldDisguiseANameEscaped) {
    EXPECT_EQ(displayName(GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DisplayNameTest,
    ::testing::Values(
        Shown{"photo.jpg", "photo.jpg"}, Shown{"a\nb", "a\\nb"}, Shown{"a\tb", "a\\tb"},
        Shown{"a\rb", "a\\rb"}, Shown{std::string("a\0b", 3), "a\\x00b"},
        Shown{"\x1b[31mred", "\\x1B[31mred"}, Shown{"del\x7f", "del\\x7F"},
        // C1 controls, next line among them.
        Shown{"a\xc2\x85"
              "b",
              "a\\u0085b"},
        Shown{"\xc2\x9b", "\\u009B"},
        // Bidirectional overrides, embeddings, isolates and marks, and line separators.
        Shown{"invoice\xe2\x80\xaetxt.exe", "invoice\\u202Etxt.exe"},
        Shown{"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad", "\\u202A\\u202B\\u202C\\u202D"},
        Shown{"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
        Shown{"\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\u200E\\u200F\\u061C"},
        Shown{"a\xe2\x80\xa8"
              "b\xe2\x80\xa9",
              "a\\u2028b\\u2029"},
        // Neighbours of those characters stay as they are.
        Shown{"\xe2\x80\x94\xe2\x80\xaf\xe2\x81\xa0\xc2\xa0\xd8\x9b",
              QString::fromUtf8("\xe2\x80\x94\xe2\x80\xaf\xe2\x81\xa0\xc2\xa0\xd8\x9b")},
        // Beside bytes that are not UTF-8, and cut short.
        Shown{"\xff\n\xe2\x80\xae\xe2\x80", "\\xFF\\n\\u202E\\xE2\\x80"},
        Shown{"\xe0\xe2\x80\xae", "\\xE0\\u202E"}));

// A message keeps its own line breaks; the rest is escaped as in a name.
TEST(DisplayText, KeepsTheLineBreaksOfAMessage) {
    EXPECT_EQ(displayText("un :\n« a\tb\xe2\x80\xae »"),
              QString::fromUtf8("un :\n« a\\tb\\u202E »"));
}

}  // namespace
}  // namespace tobrelk::window
