/*
 * Checks how elideMiddle shortens a text to a number of characters and of lines, with "…" in place
 * of the middle. One parameterized test compares each case's result with the exact text expected.
 */
#include <string>

#include <gtest/gtest.h>

#include "window/ElideMiddle.h"

namespace tobrelk::window {
namespace {

struct Elision {
    std::string text;
    std::size_t characters;
    // Lines are limited separately from characters: with 3, six lines become "1\n2…5\n6", where
    // "2…5" counts as a single line.
    std::size_t lines;
    std::string elided;
};

class ElideMiddleTest : public ::testing::TestWithParam<Elision> {};

TEST_P(ElideMiddleTest, KeepsTheStartAndTheEnd) {
    const Elision& elision = GetParam();
    EXPECT_EQ(elideMiddle(elision.text, elision.characters, elision.lines), elision.elided);
}

// The "…" counts toward the limit, and an odd character left over goes to the start: 6 leaves 5,
// so "abcdefg" keeps "abc" and "fg".
INSTANTIATE_TEST_SUITE_P(
    Texts, ElideMiddleTest,
    ::testing::Values(Elision{"abcdef", 6, kAnyLength, "abcdef"},
                      Elision{"abcdefg", 6, kAnyLength, "abc…fg"}, Elision{"", 3, kAnyLength, ""},
                      Elision{std::string(100000, 'a') + "z", 9, kAnyLength, "aaaa…aaaz"},
                      // Characters, not bytes, are counted, and none is split.
                      Elision{"ééééé", 5, kAnyLength, "ééééé"},
                      Elision{"é€😀€é", 4, kAnyLength, "é€…é"},
                      // A byte that starts no character counts as one.
                      Elision{"\xff\xfe\x80\x80\x80\x80z", 3, kAnyLength, "\xff…z"},
                      Elision{"\x80\x80\x80\x80\x80", 4, kAnyLength, "\x80\x80…\x80"},
                      Elision{"1\n2\n3", 100, 3, "1\n2\n3"},
                      Elision{"1\n2\n3\n4\n5\n6", 100, 3, "1\n2…5\n6"},
                      Elision{"1\n2\n3\n4\n5\n6", 100, 1, "1…6"}));

}  // namespace
}  // namespace tobrelk::window
