// SPDX-License-Identifier: MIT
#include "scoring/answers.h"

#include <cstddef>

namespace zpti {
namespace {

// The widest range a number read accepts; -32768 is deliberately outside it.
constexpr std::int16_t kLowestNumber = -32767;
// Far wider than the valid answers, so that a number such as 0 or 7 comes back to ReadAnswer,
// which drops it and reads again.
constexpr std::int16_t kHighestNumber = 32767;

}  // namespace

void ReadAnswer(Console& console, AnswerFlags& flags) {
  std::int16_t answer = 0;
  do {
    answer = console.ReadNumber(kLowestNumber, kHighestNumber);
  } while (answer < 1 || answer > kHighestAnswer);
  // Clearing all flags first leaves exactly one set, whatever the previous item chose. Answer 3
  // sets index 2.
  flags.fill(0);
  flags[static_cast<std::size_t>(answer - 1)] = 1;
}

void ScoreItem(const Item& item, const AnswerFlags& flags, ItemScores& scores) {
  const auto options = item.Options();
  for (std::size_t index = 0; index < options.size(); ++index) {
    const Option& option = options[index];
    // An option not chosen has flag 0 and adds nothing, so no branch is needed.
    scores[option.pole] =
        static_cast<std::int16_t>(scores[option.pole] + flags[index] * option.weight);
  }
}

void AccumulateScores(Console& console, ItemScores& scores, PoleTotals& totals) {
  for (std::size_t index = 0; index < kPoleCount; ++index) {
    const auto pole = static_cast<Pole>(index);
    totals[pole] = static_cast<std::int16_t>(totals[pole] + scores[pole]);
  }
  // Cleared once added, or the next item's sums would count these points again.
  scores = ItemScores();
  console.WriteLineEnd();
}

}  // namespace zpti
