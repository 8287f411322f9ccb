// SPDX-License-Identifier: MIT
#ifndef ZPTI_TESTS_SUPPORT_TEXT_LAYOUT_H_
#define ZPTI_TESTS_SUPPORT_TEXT_LAYOUT_H_

// The layout rules that every fixed text of the program follows: printable
// ASCII without apostrophes, and paragraphs broken by hand as a typesetter
// would break them at the right margin.

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zpti::test {

// No text line is wider than this, so none reaches the last screen column.
inline constexpr std::size_t kRightMargin = 79;
// The screen the program writes for; a longer line is wrapped by the console.
inline constexpr std::size_t kScreenWidth = 80;

// Printable ASCII only (so no tab), and no apostrophe: the double quote
// stands wherever one is meant.
inline void ExpectCharacterRules(std::string_view line, const std::string& where) {
  for (const char c : line) {
    EXPECT_TRUE(c >= 32 && c <= 126) << where << ": byte " << int{c};
    EXPECT_NE(c, '\'') << where << ": apostrophe";
  }
}

// Words separated by single blanks, with none before or after them.
inline void ExpectSingleSpaced(std::string_view words, const std::string& where) {
  EXPECT_FALSE(words.empty()) << where;
  EXPECT_EQ(words.find("  "), std::string_view::npos) << where << ": double blank";
  EXPECT_FALSE(words.starts_with(' ')) << where << ": leading blank";
  EXPECT_FALSE(words.ends_with(' ')) << where << ": trailing blank";
}

// Lines filled greedily up to kRightMargin: the first indented by `indent`
// blanks, the others flush left, and every line but the last ended only
// because its next word would not have fitted. So no line is short except
// the last.
inline void ExpectFilledLines(std::span<const std::string_view> lines, std::size_t indent,
                              const std::string& where) {
  ASSERT_FALSE(lines.empty()) << where;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string at = where + " line " + std::to_string(i + 1);
    ExpectCharacterRules(line, at);
    EXPECT_LE(line.size(), kRightMargin) << at << ": " << line;
    const std::size_t lead = i == 0 ? indent : 0;
    ASSERT_GE(line.size(), lead) << at;
    EXPECT_EQ(line.substr(0, lead), std::string(lead, ' ')) << at;
    ExpectSingleSpaced(line.substr(lead), at);
    if (i + 1 < lines.size()) {
      const std::string_view next_word = lines[i + 1].substr(0, lines[i + 1].find(' '));
      EXPECT_GT(line.size() + 1 + next_word.size(), kRightMargin)
          << at << ": \"" << next_word << "\" would still have fitted";
    }
  }
}

// A paragraph: filled lines whose last one finishes its last sentence.
inline void ExpectParagraph(std::span<const std::string_view> lines, std::size_t indent,
                            const std::string& where) {
  ExpectFilledLines(lines, indent, where);
  ASSERT_FALSE(lines.empty() || lines.back().empty()) << where;
  const char end = lines.back().back();
  EXPECT_TRUE(end == '.' || end == '?' || end == '!') << where << ": last sentence unfinished";
}

}  // namespace zpti::test

#endif  // ZPTI_TESTS_SUPPORT_TEXT_LAYOUT_H_
