// SPDX-License-Identifier: MIT
#include "scorer/scored_set.h"

#include "scoring/score_summary.h"

namespace zpti::scorer {
namespace {

// Takes every byte and keeps none. The console writes out before every read
// either way, so the run reads exactly what it reads when writing a screen.
class DiscardingSink final : public ByteSink {
 public:
  void Write(std::string_view /*bytes*/) override {}
};

}  // namespace

std::string_view OutcomeName(SetOutcome outcome) {
  static constexpr std::string_view kNames[] = {"complete", "failed", "unreadable"};
  return kNames[static_cast<std::size_t>(outcome)];
}

RunOutcome RunDiscarded(ByteSource& input) {
  DiscardingSink sink;
  return RunInventory(input, sink);
}

std::string_view PoleName(Pole pole) {
  static constexpr std::string_view kLetters = "EISNTFJP";
  static_assert(kLetters.size() == kPoleCount && kLetters[7] == PoleLetter(Pole::kP));
  return kLetters.substr(static_cast<std::size_t>(pole), 1);
}

std::string TypeLetters(TypeIndex type) {
  std::string letters;
  for (const Pole pole : TypeCodeOf(type).poles) letters += PoleLetter(pole);
  return letters;
}

}  // namespace zpti::scorer
