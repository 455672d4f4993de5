/*
 * Checks NbreChiffres on both sides of the powers of ten from 10 to 1000000, where the width grows
 * by one.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "processing/DigitWidth.h"

namespace tobrelk::processing {
namespace {

TEST(NbreChiffres, CountsTheDigitsOfTheCountWithOneAtLeast) {
    // The sign takes no place and zero has one digit: -5 and 0 both give 1.
    const std::pair<std::int64_t, int> cases[] = {
        {-5, 1},     {0, 1},      {1, 1},       {9, 1},        {10, 2},          {99, 2},
        {100, 3},    {999, 3},    {1000, 4},    {9999, 4},     {10000, 5},       {99999, 5},
        {100000, 6}, {999999, 6}, {1000000, 7}, {12345678, 8}, {2147483647, 10},
    };
    for (const auto& [count, digits] : cases) EXPECT_EQ(NbreChiffres(count), digits) << count;
}

}  // namespace
}  // namespace tobrelk::processing
