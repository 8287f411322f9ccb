// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORING_SCORE_SUMMARY_H_
#define ZPTI_SCORING_SCORE_SUMMARY_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "scoring/poles.h"

namespace zpti {

// A type number 0..15; bit 8 >> d is set when the second pole of dimension d won.
using TypeIndex = std::uint8_t;
inline constexpr std::size_t kTypeCount = 16;

// The four winning letters of a type, in dimension order.
struct TypeCode {
  std::array<Pole, 4> poles;

  // The letters separated by single blanks, such as "E S T J".
  std::array<char, 7> DisplayForm() const;
};

// Writes an empty line and the four-line score table of `totals`.
void ShowScoreSummary(Console& console, const PoleTotals& totals);

// Returns the type that `totals` give; ties go to E, S, T and J.
TypeIndex ComputeTypeIndex(const PoleTotals& totals);

// Returns the letters of `index`.
TypeCode TypeCodeOf(TypeIndex index);

}  // namespace zpti

#endif  // ZPTI_SCORING_SCORE_SUMMARY_H_
