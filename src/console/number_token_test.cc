// SPDX-License-Identifier: MIT
#include "console/number_token.h"

#include <gtest/gtest.h>

namespace zpti {
namespace {

TEST(ConvertNumberTokenTest, HonoursTheBoundsGiven) {
  static const struct {
    const char* token;
    std::int16_t low;
    std::int16_t high;
    std::optional<std::int16_t> expected;
  } kCases[] = {
      {"1", 1, 3, 1},
      {"3", 1, 3, 3},
      {"0", 1, 3, std::nullopt},
      {"4", 1, 3, std::nullopt},
      {"-32768", -32768, 0, -32768},
      {"", -5, 5, std::nullopt},
      {"-16#8000", -32768, 0, -32768},
      {"16#8000", 0, 32767, std::nullopt},
      // The magnitude stops growing past every 16-bit value, however long.
      {"65536", -32768, 32767, std::nullopt},
      {"-99999999999999999999", -32768, 32767, std::nullopt},
      // Only the characters of the number form are digits.
      {"1{", -5, 5, std::nullopt},
      {"1 2", -5, 5, std::nullopt},
      {"+-1", -5, 5, std::nullopt},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(ConvertNumberToken(test.token, test.low, test.high), test.expected) << test.token;
  }
}

}  // namespace
}  // namespace zpti
