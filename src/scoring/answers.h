// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORING_ANSWERS_H_
#define ZPTI_SCORING_ANSWERS_H_

#include "console/console.h"
#include "scoring/item_bank.h"
#include "scoring/poles.h"

namespace zpti {

// Reads numbers until one lies in 1..3, passing over others without a word,
// and sets the flag of that number alone. Ends the run on a bad number or at
// the end of input.
void ReadAnswer(Console& console, AnswerFlags& flags);

// Adds to each pole that `item`'s key names the points its chosen option
// gives that pole. REQUIRES: `scores` are all zero, as AccumulateScores leaves
// them, so that each named pole ends up set to exactly those points.
void ScoreItem(const Item& item, const AnswerFlags& flags, ItemScores& scores);

// Adds `scores` into `totals`, clears `scores` and ends the answer's line.
void AccumulateScores(Console& console, ItemScores& scores, PoleTotals& totals);

}  // namespace zpti

#endif  // ZPTI_SCORING_ANSWERS_H_
