// SPDX-License-Identifier: MIT
#ifndef ZPTI_TEXTS_IMPLICATIONS_H_
#define ZPTI_TEXTS_IMPLICATIONS_H_

#include "console/console.h"
#include "scoring/poles.h"

namespace zpti {

// Offers the descriptions of the four winning poles and shows them, one
// dimension at a time, for as long as the user answers Y.
void OfferImplications(Console& console, const PoleTotals& totals);

// Asks whether to show the next description; returns 'Y' or 'N'.
char AskNextOne(Console& console);

// Returns the first upper-case 'Y' or 'N' read, passing over every other
// character. Ends the run at the end of input.
char ReadYesNo(Console& console);

}  // namespace zpti

#endif  // ZPTI_TEXTS_IMPLICATIONS_H_
