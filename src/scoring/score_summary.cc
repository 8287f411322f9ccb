// SPDX-License-Identifier: MIT
#include "scoring/score_summary.h"

#include <cstdlib>

namespace zpti {
namespace {

// Turns pole totals into the score table and into a type number, and a type number back into
// letters. All three walk kDimensions in the same order, so bit positions, table rows and letters
// stay in step: reordering it means reordering kScaleLabels and kTypeProfiles too.
constexpr int kFieldWidth = 2;

// The labels put the left-hand words flush against column 12 and start the
// right-hand words in column 25, around the three numbers.
struct ScaleLabels {
  std::string_view left;
  std::string_view right;
};
constexpr std::array<ScaleLabels, kDimensions.size()> kScaleLabels = {{
    {"Extraversion  ", "  Introversion"},
    {"     Sensing  ", "  iNtuition"},
    {"    Thinking  ", "  Feeling"},
    {"     Judging  ", "  Perceptive"},
}};

}  // namespace

std::array<char, 7> TypeCode::DisplayForm() const {
  return {PoleLetter(poles[0]), ' ', PoleLetter(poles[1]), ' ',
          PoleLetter(poles[2]), ' ', PoleLetter(poles[3])};
}

void ShowScoreSummary(Console& console, const PoleTotals& totals) {
  console.WriteLineEnd();
  for (std::size_t index = 0; index < kDimensions.size(); ++index) {
    const Dimension dimension = kDimensions[index];
    const int first = totals[dimension.first];
    const int second = totals[dimension.second];
    console.WriteText(kScaleLabels[index].left);
    console.WriteNumber(first, kFieldWidth);
    console.WriteChar(' ');
    // The middle number is the margin without its sign: 3 against 14 prints " 3 11 14".
    console.WriteNumber(std::abs(first - second), kFieldWidth);
    console.WriteChar(' ');
    console.WriteNumber(second, kFieldWidth);
    console.WriteText(kScaleLabels[index].right);
    console.WriteLineEnd();
  }
}

TypeIndex ComputeTypeIndex(const PoleTotals& totals) {
  TypeIndex index = 0;
  for (const Dimension dimension : kDimensions) {
    // Shifting first leaves the first dimension in the highest bit. Second poles winning
    // dimensions 1, 2 and 4 give 0, 1, 3, 6, 13.
    index = static_cast<TypeIndex>(index << 1U);
    if (WinningPole(totals, dimension) == dimension.second) index |= 1U;
  }
  return index;
}

TypeCode TypeCodeOf(TypeIndex index) {
  TypeCode code{};
  for (std::size_t position = 0; position < kDimensions.size(); ++position) {
    // Undoes the packing: 13 is 1101, read from shift 3 down to 0, giving I N T P.
    const bool second_won = ((index >> (kDimensions.size() - 1 - position)) & 1U) != 0;
    code.poles[position] = second_won ? kDimensions[position].second : kDimensions[position].first;
  }
  return code;
}

}  // namespace zpti
