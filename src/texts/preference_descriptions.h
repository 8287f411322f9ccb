// SPDX-License-Identifier: MIT
#ifndef ZPTI_TEXTS_PREFERENCE_DESCRIPTIONS_H_
#define ZPTI_TEXTS_PREFERENCE_DESCRIPTIONS_H_

#include <array>
#include <span>
#include <string_view>

#include "scoring/poles.h"

namespace zpti {

// What a preference for each pole means at work, one paragraph each,
// indexed by Pole.
using PreferenceDescription = std::span<const std::string_view>;
extern const std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions;

// The description of `pole`.
inline PreferenceDescription DescriptionOf(Pole pole) {
  return kPreferenceDescriptions[static_cast<std::size_t>(pole)];
}

}  // namespace zpti

#endif  // ZPTI_TEXTS_PREFERENCE_DESCRIPTIONS_H_
