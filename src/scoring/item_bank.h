#ifndef ZPTI_SCORING_ITEM_BANK_H_
#define ZPTI_SCORING_ITEM_BANK_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scoring/poles.h"

namespace zpti {

// One answer option: its text and the points it gives when chosen.
struct Option {
  // Empty when the item has no such option.
  std::string_view text;
  Pole pole = Pole::kE;
  // 0, 1 or 2.
  std::int16_t weight = 0;
};

// One item of the questionnaire: a question (prompt and options) or a word
// pair (two options, no prompt).
struct Item {
  // Blanks before each option number.
  std::size_t indent = 0;
  // Prompt lines; unused lines are empty, and a word pair has none.
  std::array<std::string_view, 2> prompt;
  // Options numbered from 1; absent ones have empty text.
  std::array<Option, 3> options;
};

inline constexpr std::size_t kItemCount = 50;
// Index of the first word pair; the word-pair heading stands before it.
inline constexpr std::size_t kFirstWordPair = 26;

// The items in the order they are asked.
extern const std::array<Item, kItemCount> kItemBank;
// The two lines written before the first word pair.
extern const std::array<std::string_view, 2> kWordPairHeading;

}  // namespace zpti

#endif  // ZPTI_SCORING_ITEM_BANK_H_
