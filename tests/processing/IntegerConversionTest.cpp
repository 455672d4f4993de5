/*
 * Checks the conversion of text to a 32-bit integer: texts that must give a value, texts that must
 * throw ConversionError with an exact French message, and the variant that takes a fallback. The
 * first two are parameterized suites, and nameOfText makes the case names from the texts.
 * GoogleTest wants those names unique within a suite, so a new text must not spell like one
 * already there.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "CaseName.h"
#include "processing/IntegerConversion.h"

namespace tobrelk::processing {
namespace {

struct Accepted {
    std::string text;
    std::int32_t value;
};

// GoogleTest finds this by the argument's type when it reports a case; PrintToString quotes the
// text, so leading blanks stay visible.
void PrintTo(const Accepted& accepted, std::ostream* out) {
    *out << ::testing::PrintToString(accepted.text) << " is " << accepted.value;
}

// Blanks change what a text says here, so they are spelled out too: "12 " names "12_space".
std::string nameOfText(const std::string& text) {
    std::string spelled;
    for (const char c : text) {
        spelled += c == ' '    ? " space "
                   : c == '\t' ? " tab "
                   : c == '\n' ? " newline "
                               : std::string(1, c);
    }
    return testing::caseName(spelled);
}

class StrToIntAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, ReturnsTheValue) {
    EXPECT_EQ(strToInt(GetParam().text), GetParam().value);
}

// Hexadecimal texts may fill all 32 bits, so $FFFFFFFF is -1, while decimal ones stop at
// 2147483647. The sign precedes the prefix: "-$10" is -(1 * 16 + 0) = -16. Leading zeros do not
// count towards the range.
INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToIntAccepts,
    ::testing::Values(Accepted{"0", 0}, Accepted{"42", 42}, Accepted{"007", 7}, Accepted{"+5", 5},
                      Accepted{"-5", -5}, Accepted{"   12", 12}, Accepted{"  -3", -3},
                      Accepted{"$1F", 31}, Accepted{"x1f", 31}, Accepted{"X10", 16},
                      Accepted{"0x10", 16}, Accepted{"0XfF", 255}, Accepted{"-$10", -16},
                      Accepted{"+0x7FFFFFFF", 2147483647}, Accepted{"2147483647", 2147483647},
                      Accepted{"-2147483648", INT32_MIN}, Accepted{"$FFFFFFFF", -1},
                      Accepted{"$80000000", INT32_MIN}, Accepted{"0000000000000000000012", 12}),
    [](const auto& info) { return nameOfText(info.param.text); });

class StrToIntRejects : public ::testing::TestWithParam<std::string> {};

TEST_P(StrToIntRejects, ThrowsWithTheFrenchMessage) {
    try {
        strToInt(GetParam());
        FAIL() << "accepted '" << GetParam() << "'";
    } catch (const ConversionError& error) {
        // A tab or a line break of the text is shown escaped, as in a name.
        std::string shown;
        for (const char c : GetParam())
            shown += c == '\t' ? "\\t" : c == '\n' ? "\\n" : std::string(1, c);
        EXPECT_EQ(std::string(error.what()),
                  "'" + shown + "' n'est pas une valeur entière correcte");
    }
}

// Spaces may lead but not trail, and a tab may not even lead. 2147483648 and -2147483649 lie one
// past either end of the range, and $100000000 needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(Grammar, StrToIntRejects,
                         ::testing::Values("", " ", "+", "-", "abc", "12 ", "1a", "12.jpg", "1.5",
                                           "$", "0x", "x", "$G", "2147483648", "-2147483649",
                                           "$100000000", "\t5", "+-5", "99999999999999999999",
                                           "5\n"),
                         [](const auto& info) { return nameOfText(info.param); });

// The fallback is 0 both times, so -7 shows that a readable text wins over it.
TEST(StrToIntDef, ReadsANonIntegerAsTheFallback) {
    EXPECT_EQ(strToIntDef("abc", 0), 0);
    EXPECT_EQ(strToIntDef("-7", 0), -7);
}

}  // namespace
}  // namespace tobrelk::processing
