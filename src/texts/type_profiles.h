// SPDX-License-Identifier: MIT
#ifndef ZPTI_TEXTS_TYPE_PROFILES_H_
#define ZPTI_TEXTS_TYPE_PROFILES_H_

#include <array>
#include <string_view>

#include "console/console.h"
#include "scoring/poles.h"
#include "scoring/score_summary.h"

namespace zpti {

// The five-line paragraph that portrays each type, indexed by TypeIndex.
using TypeProfile = std::array<std::string_view, 5>;
extern const std::array<TypeProfile, kTypeCount> kTypeProfiles;

// Writes an empty line, the type's letters as a header, an empty line and
// the profile of the type that `totals` give.
void ShowTypeProfile(Console& console, const PoleTotals& totals);

}  // namespace zpti

#endif  // ZPTI_TEXTS_TYPE_PROFILES_H_
