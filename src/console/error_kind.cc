// SPDX-License-Identifier: MIT
#include "console/error_kind.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zpti {
namespace {

// Indexed by the kind's number; all fifteen are kept although the console
// only ever sets two, because a message is looked up by number.
constexpr std::array<std::string_view, 16> kTexts = {
    "",
    "Hard data",
    "Device name",
    "Operation",
    "File system",
    "Device offline",
    "Lost file",
    "File name",
    "Device full",
    "Unknown device",
    "File not found",
    "Protected file",
    "File in use",
    "File not open",
    "Data format",
    "Line too long",
};
static_assert(kTexts.size() == static_cast<std::size_t>(ErrorKind::kLineTooLong) + 1,
              "one text per kind, so any ErrorKind indexes the table");
// The iterator form: Emscripten's libc++ has no std::ranges::all_of.
static_assert(std::all_of(kTexts.begin(), kTexts.end(),
                          [](std::string_view text) {
                            return text.size() <= kLongestErrorKindText;
                          }),
              "failure messages are composed in a buffer sized for these texts");

}  // namespace

std::string_view ErrorKindText(ErrorKind kind) {
  return kTexts[static_cast<std::size_t>(kind)];
}

}  // namespace zpti
