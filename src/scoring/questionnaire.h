#ifndef ZPTI_SCORING_QUESTIONNAIRE_H_
#define ZPTI_SCORING_QUESTIONNAIRE_H_

#include "console/console.h"
#include "scoring/poles.h"

namespace zpti {

// Asks the fifty items in order, reads and scores one answer for each into
// `totals`, with the word-pair heading before the first word pair.
void AskQuestions(Console& console, PoleTotals& totals);

}  // namespace zpti

#endif  // ZPTI_SCORING_QUESTIONNAIRE_H_
