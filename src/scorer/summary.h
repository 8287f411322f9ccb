// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_SUMMARY_H_
#define ZPTI_SCORER_SUMMARY_H_

#include <array>
#include <cstdint>
#include <string>

#include "scorer/scored_set.h"
#include "scorer/table.h"
#include "scoring/poles.h"
#include "scoring/score_summary.h"

namespace zpti::scorer {

// The group's picture, gathered one answer set at a time in constant memory.
// Its table has the columns section, name, count, mean, min and max, and
// these lines: for each outcome (section "outcome") how many sets ended so;
// for each of the sixteen types (section "type") how many sets gave it; for
// each pole (section "pole") how many sets reached the score table, and the
// mean, least and greatest of their totals.
class Summary {
 public:
  // Counts `set` in.
  void Add(const ScoredSet& set);
  // Appends the table in `format`.
  void Append(Format format, std::string& out) const;

 private:
  std::array<std::int64_t, 3> outcomes_{};
  std::array<std::int64_t, kTypeCount> types_{};
  // The number of sets with totals, and per pole their sum and range.
  std::int64_t scored_ = 0;
  std::array<std::int64_t, kPoleCount> sums_{};
  std::array<std::int16_t, kPoleCount> least_{};
  std::array<std::int16_t, kPoleCount> greatest_{};
};

// `sum` / `count` rounded half up to two decimals, such as "12.35"; REQUIRES:
// sum >= 0 and count > 0.
std::string MeanWithTwoDecimals(std::int64_t sum, std::int64_t count);

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_SUMMARY_H_
