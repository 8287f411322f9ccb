// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_ROWS_H_
#define ZPTI_SCORER_ROWS_H_

#include <array>
#include <cstddef>

#include "scorer/scored_set.h"
#include "scorer/table.h"
#include "scoring/item_bank.h"
#include "scoring/poles.h"

namespace zpti::scorer {

// file, outcome, code, items, type, the eight pole totals and the answers.
inline constexpr std::size_t kRowFieldCount = 5 + kPoleCount + kItemCount;

// The fields of `set`'s row, in column order: the code only for a failure;
// the type and the totals only once the run has written its score table; an
// answer only for an item that took one.
std::array<Field, kRowFieldCount> RowFields(const ScoredSet& set);

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_ROWS_H_
