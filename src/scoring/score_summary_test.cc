// SPDX-License-Identifier: MIT
#include "scoring/score_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/string_stream.h"

namespace zpti {
namespace {

using test::StringSink;
using test::StringSource;

// Checks the score table byte for byte and the type number in both directions. Totals turns eight
// plain numbers into PoleTotals, taking them in the order of the Pole values, so each pair in a
// case is one dimension: E I, S N, T F, J P. The table test writes through a console into a
// string, while the other two call the scoring functions directly.
PoleTotals Totals(std::array<std::int16_t, 8> points) {
  PoleTotals totals;
  for (std::size_t pole = 0; pole < kPoleCount; ++pole)
    totals[static_cast<Pole>(pole)] = points[pole];
  return totals;
}

TEST(ShowScoreSummaryTest, LinesKeepTheirColumnsForAnyTotals) {
  static const struct {
    std::array<std::int16_t, 8> totals;
    const char* table;
  } kCases[] = {
      {{12, 5, 0, 0, 0, 0, 0, 0},
       "\r\nExtraversion  12  7  5  Introversion\r\n     Sensing   0  0  0  iNtuition\r\n"
       "    Thinking   0  0  0  Feeling\r\n     Judging   0  0  0  Perceptive\r\n"},
      {{3, 14, 22, 15, 24, 14, 17, 17},
       "\r\nExtraversion   3 11 14  Introversion\r\n     Sensing  22  7 15  iNtuition\r\n"
       "    Thinking  24 10 14  Feeling\r\n     Judging  17  0 17  Perceptive\r\n"},
  };
  for (const auto& test : kCases) {
    // The source can be empty because the table is written without reading a reply.
    StringSource source("");
    StringSink sink;
    auto storage = std::make_unique<ConsoleStorage>();
    Console console = OpenConsole(source, sink, *storage);
    ShowScoreSummary(console, Totals(test.totals));
    // Flush before comparing, so that text still held by the console reaches the sink.
    console.Flush();
    EXPECT_EQ(sink.bytes(), test.table);
  }
}

TEST(ComputeTypeIndexTest, StrictComparisonsWithTiesToTheFirstPole) {
  static const struct {
    std::array<std::int16_t, 8> totals;
    TypeIndex index;
    const char* code;
  } kCases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0, "E S T J"},       {{13, 4, 12, 2, 12, 6, 17, 0}, 0, "E S T J"},
      {{5, 11, 10, 13, 12, 8, 0, 17}, 13, "I N T P"}, {{0, 0, 0, 0, 0, 0, 0, 1}, 1, "E S T P"},
      {{0, 1, 0, 1, 0, 1, 0, 1}, 15, "I N F P"},      {{7, 7, 3, 4, 9, 9, 2, 2}, 4, "E N T J"},
      {{0, 1, 0, 0, 1, 2, 0, 0}, 10, "I S F J"},
  };
  for (const auto& test : kCases) {
    const TypeIndex index = ComputeTypeIndex(Totals(test.totals));
    EXPECT_EQ(index, test.index);
    const auto display = TypeCodeOf(index).DisplayForm();
    // The display form is a char array with no terminating null, so the string is built from its
    // two ends.
    EXPECT_EQ(std::string(display.begin(), display.end()), test.code);
  }
}

TEST(TypeCodeOfTest, EachIndexIsTheTypeOfItsWinningPoles) {
  // The index's bits, from the highest, say whether the second pole of each
  // dimension wins; a type code shows the winners' letters.
  for (TypeIndex index = 0; index < kTypeCount; ++index) {
    // Only the winners get a point, so this relies on new totals starting at zero: a second pole
    // must win 1 to 0, as a tie would go to the first.
    PoleTotals totals;
    std::string letters;
    for (std::size_t at = 0; at < kDimensions.size(); ++at) {
      const bool second = ((index >> (3 - at)) & 1) != 0;
      const Pole winner = second ? kDimensions[at].second : kDimensions[at].first;
      totals[winner] = 1;
      letters += std::string(at == 0 ? "" : " ") + PoleLetter(winner);
    }
    EXPECT_EQ(ComputeTypeIndex(totals), index);
    const auto display = TypeCodeOf(index).DisplayForm();
    // The index is widened to int because a stream would print an 8-bit value as a character.
    EXPECT_EQ(std::string(display.begin(), display.end()), letters) << int{index};
  }
}

}  // namespace
}  // namespace zpti
