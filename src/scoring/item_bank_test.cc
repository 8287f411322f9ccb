// SPDX-License-Identifier: MIT
#include "scoring/item_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <span>
#include <string>

#include "support/text_layout.h"

namespace zpti {
namespace {

TEST(ItemBankTest, ShapeOfEveryItem) {
  std::size_t prompt_lines = 0;
  std::size_t question_options = 0;
  std::size_t word_pair_options = 0;
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    const Item& item = kItemBank[index];
    const std::size_t number = index + 1;
    const bool question = number <= 26;
    const std::size_t expected_prompts = !question ? 0 : number == 5 ? 2 : 1;
    const std::size_t expected_options = (number == 7 || number == 25) ? 3 : 2;
    const std::size_t expected_indent = !question ? 0 : (number == 1 || number == 3) ? 3 : 4;
    EXPECT_EQ(item.PromptLines().size(), expected_prompts) << "item " << number;
    EXPECT_EQ(item.Options().size(), expected_options) << "item " << number;
    EXPECT_EQ(item.indent(), expected_indent) << "item " << number;
    for (const std::string_view line : item.PromptLines()) EXPECT_FALSE(line.empty());
    for (const Option& option : item.Options()) EXPECT_FALSE(option.text.empty());
    prompt_lines += item.PromptLines().size();
    (question ? question_options : word_pair_options) += item.Options().size();
  }
  EXPECT_EQ(prompt_lines, 27U);
  EXPECT_EQ(question_options, 54U);
  EXPECT_EQ(word_pair_options, 48U);
  EXPECT_EQ(kWordPairHeading.size(), 2U);
}

TEST(ItemBankTest, QuestionsReadAsOneSentenceAndWordsStandAlone) {
  const std::regex word("[A-Z][a-z]+(-[A-Za-z][a-z]+)*");
  std::size_t long_prompts = 0;
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    const Item& item = kItemBank[index];
    const std::size_t options = item.Options().size();
    for (const std::string_view line : item.PromptLines()) {
      EXPECT_EQ(std::string_view(".?!,;:").find(line.back()), std::string_view::npos)
          << "item " << index + 1 << " prompt ends in punctuation";
      if (line.size() > test::kRightMargin) {
        // Left to the console to wrap, so the screen's last column must fall
        // on a blank between two words, and one wrap must be enough.
        ++long_prompts;
        EXPECT_EQ(line[test::kScreenWidth - 1], ' ') << line;
        EXPECT_LE(line.size(), 2 * test::kScreenWidth) << line;
      }
    }
    for (std::size_t option = 0; option < options; ++option) {
      const std::string text(item.Options()[option].text);
      const std::size_t width = item.indent() + 3 + text.size();
      EXPECT_LE(width, test::kRightMargin) << text;
      if (item.PromptLines().empty()) {
        EXPECT_TRUE(std::regex_match(text, word)) << text;
      } else if (option + 1 < options) {
        EXPECT_TRUE(text.ends_with(", or")) << text;
      } else {
        EXPECT_TRUE(text.ends_with("?")) << text;
      }
    }
  }
  // The one line that the console is left to wrap.
  EXPECT_EQ(long_prompts, 1U);
}

TEST(ItemBankTest, TextsFollowTheCharacterAndSpacingRules) {
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    const Item& item = kItemBank[index];
    const std::string where = "item " + std::to_string(index + 1);
    for (const std::string_view line : item.PromptLines()) {
      test::ExpectCharacterRules(line, where);
      test::ExpectSingleSpaced(line, where);
    }
    for (const Option& option : item.Options()) {
      test::ExpectCharacterRules(option.text, where);
      test::ExpectSingleSpaced(option.text, where);
    }
  }
  // Item 5's prompt is the one broken over two lines, at the margin.
  test::ExpectFilledLines(kItemBank[4].PromptLines(), 0, "item 5 prompt");
  for (const std::string_view line : kWordPairHeading) {
    test::ExpectFilledLines(std::span(&line, 1), 0, "word-pair heading");
  }
}

TEST(ItemBankTest, KeyScoresOneDimensionPerItemWithTheStatedReach) {
  std::map<std::string, int> items_per_dimension;
  for (const Item& item : kItemBank) {
    const Dimension dimension = DimensionOf(item);
    for (const Option& option : item.Options()) {
      EXPECT_EQ(DimensionOf(option.pole), dimension) << option.text;
      EXPECT_TRUE(option.weight >= 0 && option.weight <= 2) << option.text;
    }
    ++items_per_dimension[{PoleLetter(dimension.first), PoleLetter(dimension.second)}];
  }
  EXPECT_EQ(items_per_dimension,
            (std::map<std::string, int>{{"EI", 11}, {"SN", 14}, {"TF", 14}, {"JP", 11}}));
  // The most each pole can gather over the whole bank.
  static const struct {
    Pole pole;
    std::int16_t most;
  } kReach[] = {{Pole::kE, 18}, {Pole::kI, 15}, {Pole::kS, 22}, {Pole::kN, 15},
                {Pole::kT, 24}, {Pole::kF, 14}, {Pole::kJ, 17}, {Pole::kP, 17}};
  for (const auto& reach : kReach) {
    EXPECT_EQ(kLargestTotals[reach.pole], reach.most) << PoleLetter(reach.pole);
  }
}

}  // namespace
}  // namespace zpti
