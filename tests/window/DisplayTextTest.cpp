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

}  // namespace
}  // namespace tobrelk::window
