// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORING_ITEM_BANK_H_
#define ZPTI_SCORING_ITEM_BANK_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "scoring/poles.h"

namespace zpti {

// One answer option: its text and the points it gives when chosen.
struct Option {
  std::string_view text;
  Pole pole = Pole::kE;
  // 0, 1 or 2.
  std::int16_t weight = 0;
};

// One item of the questionnaire: a question (one or two prompt lines and two
// or three options) or a word pair (two options, no prompt).
class Item {
 public:
  // An item with the prompt lines and options given; a second prompt line or
  // a third option with empty text is absent, and so is every prompt line of
  // a word pair, whose first line is empty.
  constexpr Item(std::size_t indent, std::array<std::string_view, 2> prompt,
                 std::array<Option, 3> options)
      : indent_(indent),
        prompt_(prompt),
        prompt_lines_(prompt[0].empty()   ? 0
                      : prompt[1].empty() ? 1
                                          : 2),
        options_(options),
        option_count_(options[2].text.empty() ? 2 : 3) {}

  // Blanks before each option number.
  constexpr std::size_t indent() const { return indent_; }
  // The prompt lines: one or two for a question, none for a word pair.
  constexpr std::span<const std::string_view> PromptLines() const {
    return std::span(prompt_).first(prompt_lines_);
  }
  // The options, numbered from 1: two or three.
  constexpr std::span<const Option> Options() const {
    return std::span(options_).first(option_count_);
  }

 private:
  std::size_t indent_;
  std::array<std::string_view, 2> prompt_;
  std::size_t prompt_lines_;
  std::array<Option, 3> options_;
  std::size_t option_count_;
};

// The dimension that all of `item`'s options are keyed to.
constexpr Dimension DimensionOf(const Item& item) {
  return DimensionOf(item.Options().front().pole);
}

inline constexpr std::size_t kItemCount = 50;
// Items 1 to kQuestionCount are questions; the word pairs follow them.
inline constexpr std::size_t kQuestionCount = 26;

// The items in the order they are asked.
extern const std::array<Item, kItemCount> kItemBank;
// The two lines written before the first word pair.
extern const std::array<std::string_view, 2> kWordPairHeading;
// The most points each pole can collect over the whole bank: the sum, over
// the items keyed to its dimension, of its best option's weight.
extern const PoleTotals kLargestTotals;

// The questions and the word pairs of the bank, in order.
inline std::span<const Item> Questions() {
  return std::span(kItemBank).first(kQuestionCount);
}
inline std::span<const Item> WordPairs() {
  return std::span(kItemBank).subspan(kQuestionCount);
}

}  // namespace zpti

#endif  // ZPTI_SCORING_ITEM_BANK_H_
