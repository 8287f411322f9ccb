// SPDX-License-Identifier: MIT
#include "texts/preference_descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/text_layout.h"

namespace zpti {
namespace {

// Checks each description against a table of its line count and indentation, then its opening
// letter and its semicolons. The wording itself is left free, so a text can be rewritten as long
// as its layout holds.
TEST(PreferenceDescriptionsTest, EachIsOneParagraphOfFixedLength) {
  struct Layout {
    Pole pole;
    std::size_t lines;
    std::size_t indent;
  };
  // F is the one pole with an indentation of four.
  static constexpr Layout kLayouts[] = {
      {Pole::kE, 5, 5}, {Pole::kI, 5, 5}, {Pole::kS, 6, 5}, {Pole::kN, 6, 5},
      {Pole::kT, 6, 5}, {Pole::kF, 5, 4}, {Pole::kJ, 5, 5}, {Pole::kP, 4, 5},
  };
  for (const Layout& layout : kLayouts) {
    const std::string where = std::string("description ") + PoleLetter(layout.pole);
    const PreferenceDescription text = DescriptionOf(layout.pole);
    // Stops the test on a wrong count, before text[0] is read.
    ASSERT_EQ(text.size(), layout.lines) << where;
    test::ExpectParagraph(text, layout.indent, where);
    // It opens with its pole's letter, and its traits are a semicolon list.
    EXPECT_EQ(text[0][layout.indent], PoleLetter(layout.pole)) << where;
    std::size_t semicolons = 0;
    for (const std::string_view line : text) semicolons += std::ranges::count(line, ';');
    // Two semicolons mean at least three parts in the list.
    EXPECT_GE(semicolons, 2U) << where;
  }
}

}  // namespace
}  // namespace zpti
