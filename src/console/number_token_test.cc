// SPDX-License-Identifier: MIT
#include "console/number_token.h"

#include <gtest/gtest.h>

namespace zpti {
namespace {

TEST(ConvertNumberTokenTest, ReadsTheNumberFormWithinTheBoundsGiven) {
  constexpr std::int16_t kLow = -32767;
  constexpr std::int16_t kHigh = 32767;
  static const struct {
    const char* token;
    std::int16_t low;
    std::int16_t high;
    std::optional<std::int16_t> expected;
  } kCases[] = {
      // Signs, leading zeros and radix prefixes.
      {"+3", kLow, kHigh, 3},
      {"003", kLow, kHigh, 3},
      {"2#11", kLow, kHigh, 3},
      {"16#3", kLow, kHigh, 3},
      {"#3", kLow, kHigh, 3},
      {"0#3", kLow, kHigh, 3},
      {"16#1F", kLow, kHigh, 31},
      {"16#1f", kLow, kHigh, 31},
      {"1#000", kLow, kHigh, 0},
      {"0#F", kLow, kHigh, 15},
      // A sign or a radix prefix alone is 0.
      {"-", kLow, kHigh, 0},
      {"+", kLow, kHigh, 0},
      {"#", kLow, kHigh, 0},
      {"-16#", kLow, kHigh, 0},
      {"-#F", kLow, kHigh, -15},
      // Digits at or past their radix, and misplaced signs or "#".
      {"1A", kLow, kHigh, std::nullopt},
      {"1F#3", kLow, kHigh, std::nullopt},
      {"37#1", kLow, kHigh, std::nullopt},
      {"99999#1", kLow, kHigh, std::nullopt},
      {"2#2", kLow, kHigh, std::nullopt},
      {"0#G", kLow, kHigh, std::nullopt},
      {"1#1", kLow, kHigh, std::nullopt},
      {"1##1", kLow, kHigh, std::nullopt},
      {"#-1", kLow, kHigh, std::nullopt},
      {"++1", kLow, kHigh, std::nullopt},
      {"+-1", -5, 5, std::nullopt},
      {"3-1", kLow, kHigh, std::nullopt},
      // Only the characters of the number form are digits.
      {"1{", -5, 5, std::nullopt},
      {"1 2", -5, 5, std::nullopt},
      {"", -5, 5, std::nullopt},
      // The bounds are inclusive, in any radix.
      {"1", 1, 3, 1},
      {"3", 1, 3, 3},
      {"0", 1, 3, std::nullopt},
      {"4", 1, 3, std::nullopt},
      {"5", 5, 5, 5},
      {"5", 6, 4, std::nullopt},
      {"-32767", kLow, kHigh, -32767},
      {"32767", kLow, kHigh, 32767},
      {"-32768", kLow, kHigh, std::nullopt},
      {"32768", kLow, kHigh, std::nullopt},
      {"-32768", -32768, 32767, -32768},
      {"32768", -32768, 32767, std::nullopt},
      {"16#7FFF", kLow, kHigh, 32767},
      {"-16#7FFF", kLow, kHigh, -32767},
      {"16#8000", kLow, kHigh, std::nullopt},
      {"16#8000", 0, 32767, std::nullopt},
      {"-16#8000", -32768, 0, -32768},
      {"-32768", -32768, 0, -32768},
      // The magnitude stops growing past every 16-bit value, however long.
      {"65536", -32768, 32767, std::nullopt},
      {"99999999999", kLow, kHigh, std::nullopt},
      {"16#FFFFFFFFFFFF", kLow, kHigh, std::nullopt},
      {"-99999999999999999999", -32768, 32767, std::nullopt},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(ConvertNumberToken(test.token, test.low, test.high), test.expected)
        << test.token << " in " << test.low << ".." << test.high;
  }
}

}  // namespace
}  // namespace zpti
