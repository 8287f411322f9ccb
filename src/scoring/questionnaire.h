// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORING_QUESTIONNAIRE_H_
#define ZPTI_SCORING_QUESTIONNAIRE_H_

#include <functional>

#include "console/console.h"
#include "scoring/poles.h"

namespace zpti {

// Called with the number of each item, 1 to 50, just before it is written.
using ItemCallback = std::function<void(int number)>;

// Asks the fifty items in order, reads and scores one answer for each into
// `totals`, with the word-pair heading before the first word pair. Tells
// `item_begun`, if given, which item comes next.
void AskQuestions(Console& console, PoleTotals& totals, const ItemCallback& item_begun = {});

}  // namespace zpti

#endif  // ZPTI_SCORING_QUESTIONNAIRE_H_
