// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_NUMBER_TOKEN_H_
#define ZPTI_CONSOLE_NUMBER_TOKEN_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace zpti {

// Returns the value of a number token, or nullopt iff the token is empty, is
// not a number of the accepted form, or lies outside low..high.
//
// The form: an optional leading "+" or "-"; digits 0-9 and letters A-Z/a-z
// (worth 10-35) read in radix 10; at most one "#", whose preceding digits
// (read in radix 10) become the radix for the digits after it (none or 0 mean
// 16, otherwise 1..36). Every digit must be below its radix. A token of only a
// sign and/or a radix prefix is 0. Values too large for any integer type are
// simply out of range.
std::optional<std::int16_t> ConvertNumberToken(std::string_view token, std::int16_t low,
                                               std::int16_t high);

}  // namespace zpti

#endif  // ZPTI_CONSOLE_NUMBER_TOKEN_H_
