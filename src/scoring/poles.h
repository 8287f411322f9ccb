// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORING_POLES_H_
#define ZPTI_SCORING_POLES_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace zpti {

// The eight preference poles, in the order the records keep them.
enum class Pole : std::uint8_t { kE, kI, kS, kN, kT, kF, kJ, kP };

inline constexpr std::size_t kPoleCount = 8;

// The pole's letter, such as 'E'.
constexpr char PoleLetter(Pole pole) {
  return "EISNTFJP"[static_cast<std::size_t>(pole)];
}

// Two opposed poles; the first wins a tie.
struct Dimension {
  Pole first;
  Pole second;
  bool operator==(const Dimension&) const = default;
};

// The dimensions in their fixed order: E-I, S-N, T-F, J-P.
inline constexpr std::array<Dimension, 4> kDimensions = {{
    {Pole::kE, Pole::kI},
    {Pole::kS, Pole::kN},
    {Pole::kT, Pole::kF},
    {Pole::kJ, Pole::kP},
}};

// Points per pole, indexed by Pole; all zero at the start. `Role` keeps the
// records of different roles apart, so that one cannot be passed for another.
template <typename Role>
class PolePoints {
 public:
  constexpr std::int16_t& operator[](Pole pole) { return points_[static_cast<std::size_t>(pole)]; }
  constexpr std::int16_t operator[](Pole pole) const {
    return points_[static_cast<std::size_t>(pole)];
  }
  bool operator==(const PolePoints&) const = default;

 private:
  std::array<std::int16_t, kPoleCount> points_{};
};

struct PoleTotalsRole;
struct ItemScoresRole;
// The running totals of a run, which the questionnaire fills and the reports read.
using PoleTotals = PolePoints<PoleTotalsRole>;
// The points of the item just answered; zero between items.
using ItemScores = PolePoints<ItemScoresRole>;

// The answer numbers run from 1 to this.
inline constexpr std::int16_t kHighestAnswer = 3;
// One flag per answer number 1..3 (index 0..2); after an answer exactly one is 1.
using AnswerFlags = std::array<std::int16_t, kHighestAnswer>;

// The dimension that `pole` belongs to; the poles are kept in dimension order.
constexpr Dimension DimensionOf(Pole pole) {
  return kDimensions[static_cast<std::size_t>(pole) / 2];
}
static_assert(DimensionOf(Pole::kI) == kDimensions[0] && DimensionOf(Pole::kS) == kDimensions[1] &&
              DimensionOf(Pole::kF) == kDimensions[2] && DimensionOf(Pole::kP) == kDimensions[3]);

// The pole that wins `dimension` with `totals`: the first unless it has
// fewer points than the second.
constexpr Pole WinningPole(const PoleTotals& totals, Dimension dimension) {
  return totals[dimension.first] < totals[dimension.second] ? dimension.second : dimension.first;
}

}  // namespace zpti

#endif  // ZPTI_SCORING_POLES_H_
