// SPDX-License-Identifier: MIT
#ifndef ZPTI_TEXTS_INTRODUCTION_H_
#define ZPTI_TEXTS_INTRODUCTION_H_

#include <array>
#include <string_view>

#include "console/console.h"

namespace zpti {

// The title line, two empty lines and the two paragraphs of instructions,
// each with the empty line after it.
extern const std::array<std::string_view, 17> kIntroduction;

// Writes the introduction, every line followed by a line end.
void ShowIntroduction(Console& console);

}  // namespace zpti

#endif  // ZPTI_TEXTS_INTRODUCTION_H_
