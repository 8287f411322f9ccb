#include "scoring/item_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <span>
#include <string>

#include "text_layout.h"

namespace zpti {
namespace {

std::size_t OptionCount(const Item& item) {
  std::size_t count = 0;
  for (const Option& option : item.options) count += option.text.empty() ? 0 : 1;
  return count;
}

std::size_t PromptCount(const Item& item) {
  return (item.prompt[0].empty() ? 0 : 1) + (item.prompt[1].empty() ? 0 : 1);
}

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
    EXPECT_EQ(PromptCount(item), expected_prompts) << "item " << number;
    EXPECT_EQ(OptionCount(item), expected_options) << "item " << number;
    EXPECT_EQ(item.indent, expected_indent) << "item " << number;
    // Options are numbered from 1 with no gap.
    for (std::size_t option = 0; option < expected_options; ++option) {
      EXPECT_FALSE(item.options[option].text.empty()) << "item " << number;
    }
    prompt_lines += PromptCount(item);
    (question ? question_options : word_pair_options) += OptionCount(item);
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
    const std::size_t options = OptionCount(item);
    for (const std::string_view line : item.prompt) {
      if (line.empty()) continue;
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
      const std::string text(item.options[option].text);
      const std::size_t width = item.indent + 3 + text.size();
      EXPECT_LE(width, test::kRightMargin) << text;
      if (PromptCount(item) == 0) {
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
    for (const std::string_view line : item.prompt) {
      if (line.empty()) continue;
      test::ExpectCharacterRules(line, where);
      test::ExpectSingleSpaced(line, where);
    }
    for (std::size_t option = 0; option < OptionCount(item); ++option) {
      test::ExpectCharacterRules(item.options[option].text, where);
      test::ExpectSingleSpaced(item.options[option].text, where);
    }
  }
  // Item 5's prompt is the one broken over two lines, at the margin.
  test::ExpectFilledLines(kItemBank[4].prompt, 0, "item 5 prompt");
  for (const std::string_view line : kWordPairHeading) {
    test::ExpectFilledLines(std::span(&line, 1), 0, "word-pair heading");
  }
}

TEST(ItemBankTest, KeyScoresOneDimensionPerItemWithTheStatedReach) {
  // Items per dimension, and the most that each pole can gather.
  std::map<std::string, int> items_per_dimension;
  std::map<char, int> reach;
  for (const Item& item : kItemBank) {
    const Option& first = item.options[0];
    const Dimension* dimension = nullptr;
    for (const Dimension& candidate : kDimensions) {
      if (first.pole == candidate.first || first.pole == candidate.second) dimension = &candidate;
    }
    ASSERT_NE(dimension, nullptr);
    std::map<char, int> best;
    for (const Option& option : item.options) {
      if (option.text.empty()) continue;
      EXPECT_TRUE(option.pole == dimension->first || option.pole == dimension->second)
          << option.text;
      EXPECT_TRUE(option.weight >= 0 && option.weight <= 2) << option.text;
      best[PoleLetter(option.pole)] = std::max(best[PoleLetter(option.pole)], int{option.weight});
    }
    for (const auto& [letter, points] : best) reach[letter] += points;
    ++items_per_dimension[{PoleLetter(dimension->first), PoleLetter(dimension->second)}];
  }
  EXPECT_EQ(items_per_dimension,
            (std::map<std::string, int>{{"EI", 11}, {"SN", 14}, {"TF", 14}, {"JP", 11}}));
  EXPECT_EQ(
      reach,
      (std::map<char, int>{
          {'E', 18}, {'I', 15}, {'S', 22}, {'N', 15}, {'T', 24}, {'F', 14}, {'J', 17}, {'P', 17}}));
}

}  // namespace
}  // namespace zpti
