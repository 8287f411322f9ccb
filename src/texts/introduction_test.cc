// SPDX-License-Identifier: MIT
#include "texts/introduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <vector>

#include "support/text_layout.h"

namespace zpti {
namespace {

TEST(IntroductionTest, FixedLines) {
  EXPECT_EQ(kIntroduction[0], std::string(24, ' ') + "Zelvo-Pradun Type Indicator");
  for (const std::size_t empty : {1, 2, 10, 16}) {
    EXPECT_EQ(kIntroduction[empty], "") << "line " << empty + 1;
  }
  // The instructions end on a line of one word, its full stop and two blanks.
  const std::string_view last = kIntroduction[15];
  ASSERT_GE(last.size(), 4U);
  EXPECT_TRUE(last.ends_with(".  ")) << last;
  const std::string_view word = last.substr(0, last.size() - 3);
  EXPECT_TRUE(std::ranges::all_of(word, [](unsigned char c) { return std::isalpha(c) != 0; }))
      << last;
  // The double quote also marks the two quoted words of the first paragraph.
  std::size_t quotes = 0;
  for (const std::string_view line : kIntroduction) quotes += std::ranges::count(line, '"');
  EXPECT_GE(quotes, 4U);
}

TEST(IntroductionTest, ParagraphsAreBrokenAtTheMargin) {
  struct Paragraph {
    std::size_t first;
    std::size_t lines;
  };
  static constexpr Paragraph kParagraphs[] = {{3, 7}, {11, 5}};
  for (const Paragraph& paragraph : kParagraphs) {
    std::vector<std::string_view> lines(kIntroduction.begin() + paragraph.first,
                                        kIntroduction.begin() + paragraph.first + paragraph.lines);
    // The two blanks after the last full stop are part of the fixed line, not
    // of the paragraph's words.
    if (lines.back().ends_with("  ")) lines.back().remove_suffix(2);
    test::ExpectParagraph(lines, 5, "paragraph at line " + std::to_string(paragraph.first + 1));
  }
}

}  // namespace
}  // namespace zpti
