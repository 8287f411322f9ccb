// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORING_QUESTIONNAIRE_H_
#define ZPTI_SCORING_QUESTIONNAIRE_H_

#include "console/console.h"
#include "scoring/poles.h"

namespace zpti {

// Told of each item as it is asked and as it is answered.
class ItemObserver {
 public:
  virtual ~ItemObserver() = default;
  // Item `number` (1 to 50) is about to be written.
  virtual void ItemBegun(int number) = 0;
  // Item `number` took the answer `answer` (1 to 3).
  virtual void ItemAnswered(int number, int answer) = 0;
};

// Asks the fifty items in order, reads and scores one answer for each into
// `totals`, with the word-pair heading before the first word pair. Tells
// `observer`, if given, of each item as it begins and as it is answered.
void AskQuestions(Console& console, PoleTotals& totals, ItemObserver* observer = nullptr);

}  // namespace zpti

#endif  // ZPTI_SCORING_QUESTIONNAIRE_H_
