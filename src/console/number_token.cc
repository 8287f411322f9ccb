// SPDX-License-Identifier: MIT
#include "console/number_token.h"

namespace zpti {
namespace {

constexpr int kDefaultRadix = 10;
constexpr int kHashOnlyRadix = 16;
constexpr int kLargestRadix = 36;
// Once a magnitude passes this it is out of every 16-bit range; clamping there
// keeps the arithmetic small however many digits follow.
constexpr int kMagnitudeCeiling = 65536;

// The value of a digit character, or -1 for a character that is no digit.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<std::int16_t> ConvertNumberToken(std::string_view token, std::int16_t low,
                                               std::int16_t high) {
  if (token.empty()) return std::nullopt;
  bool negative = false;
  if (token.front() == '+' || token.front() == '-') {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  int radix = kDefaultRadix;
  bool seen_radix_mark = false;
  int magnitude = 0;
  for (const char c : token) {
    if (c == '#') {
      if (seen_radix_mark || magnitude > kLargestRadix) return std::nullopt;
      seen_radix_mark = true;
      radix = magnitude == 0 ? kHashOnlyRadix : magnitude;
      magnitude = 0;
      continue;
    }
    const int digit = DigitValue(c);
    if (digit < 0 || digit >= radix) return std::nullopt;
    magnitude = magnitude * radix + digit;
    if (magnitude > kMagnitudeCeiling) magnitude = kMagnitudeCeiling;
  }
  const int value = negative ? -magnitude : magnitude;
  if (value < low || value > high) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace zpti
