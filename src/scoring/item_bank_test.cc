// SPDX-License-Identifier: MIT
#include "scoring/item_bank.h"

#include <gtest/gtest.h>

#include <regex>
#include <span>
#include <string>

#include "support/run_helpers.h"
#include "support/text_layout.h"

namespace zpti {
namespace {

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
      EXPECT_FALSE(line.empty()) << where;
      test::ExpectCharacterRules(line, where);
      test::ExpectSingleSpaced(line, where);
    }
    for (const Option& option : item.Options()) {
      EXPECT_FALSE(option.text.empty()) << where;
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

TEST(ItemBankTest, EachPoleReachesItsLargestTotalInARun) {
  // A whole run, scored as any run is, of the answers that give the pole
  // the most on each item.
  for (std::size_t index = 0; index < kPoleCount; ++index) {
    const auto pole = static_cast<Pole>(index);
    std::string script;
    for (const Item& item : kItemBank) {
      const auto options = item.Options();
      std::size_t best = 0;
      for (std::size_t option = 0; option < options.size(); ++option) {
        EXPECT_TRUE(options[option].weight >= 0 && options[option].weight <= 2)
            << options[option].text;
        const auto points = [&](std::size_t at) {
          return options[at].pole == pole ? options[at].weight : 0;
        };
        if (points(option) > points(best)) best = option;
      }
      script += std::to_string(best + 1) + "\n";
    }
    const auto result = test::RunSession(script + "N\n");
    ASSERT_EQ(result.outcome.end, RunEnd::kCompleted);
    EXPECT_EQ(result.outcome.totals[pole], kLargestTotals[pole]) << PoleLetter(pole);
  }
}

}  // namespace
}  // namespace zpti
