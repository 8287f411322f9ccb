// SPDX-License-Identifier: MIT
#include "scorer/summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zpti::scorer {
namespace {

// Checks the rounding of means on its own, then the whole summary through the text it prints.
// Small sets made by a helper go through Add, and Append's output is compared as CSV for a mixed
// group and as JSON lines for a group without totals. The rounding cases sit around the half: 1 /
// 200 is exactly half a hundredth and goes up to "0.01", while 1 / 201 falls just short and gives
// "0.00".
TEST(MeanWithTwoDecimals, IsExactAndRoundsHalfUp) {
  static const struct {
    std::int64_t sum;
    std::int64_t count;
    std::string_view expected;
  } kCases[] = {
      {0, 1, "0.00"},
      {24, 1, "24.00"},
      {1, 3, "0.33"},
      {2, 3, "0.67"},
      {1, 8, "0.13"},
      {5, 2, "2.50"},
      {1, 200, "0.01"},
      {1, 201, "0.00"},
      {2399, 100, "23.99"},
      {2400000, 100000, "24.00"},
      {1234567, 100000, "12.35"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(MeanWithTwoDecimals(c.sum, c.count), c.expected) << c.sum << " / " << c.count;
  }
}

ScoredSet Set(SetOutcome outcome, std::optional<TypeIndex> type, std::int16_t e_total) {
  ScoredSet set;
  set.outcome = outcome;
  set.run.type = type;
  set.run.totals[Pole::kE] = e_total;
  set.run.totals[Pole::kI] = static_cast<std::int16_t>(20 - e_total);
  return set;
}

TEST(Summary, CountsOutcomesAndTypesAndRangesTheTotalsOfScoredSets) {
  Summary summary;
  summary.Add(Set(SetOutcome::kComplete, 0, 12));
  summary.Add(Set(SetOutcome::kComplete, 0, 3));
  // Failed at the dialogue: it has a type and totals, and counts in both.
  summary.Add(Set(SetOutcome::kFailed, 15, 4));
  // Failed among the items, and unreadable: no totals to count.
  summary.Add(Set(SetOutcome::kFailed, std::nullopt, 0));
  summary.Add(Set(SetOutcome::kUnreadable, std::nullopt, 0));
  std::string out;
  summary.Append(Format::kCsv, out);
  // Cutting at the second type pins the header, the order of the outcomes and the first type in
  // one comparison.
  EXPECT_EQ(out.substr(0, out.find("type,ESTP")),
            "section,name,count,mean,min,max\r\n"
            "outcome,complete,2,,,\r\n"
            "outcome,failed,2,,,\r\n"
            "outcome,unreadable,1,,,\r\n"
            "type,ESTJ,2,,,\r\n");
  EXPECT_NE(out.find("type,INFP,1,,,\r\n"), std::string::npos);
  // A type that no set gave still has its line, with a count of 0.
  EXPECT_NE(out.find("type,ISFP,0,,,\r\n"), std::string::npos);
  EXPECT_NE(out.find("pole,E,3,6.33,3,12\r\n"), std::string::npos);
  EXPECT_NE(out.find("pole,I,3,13.67,8,17\r\n"), std::string::npos);
  // Totals of zero print as figures, unlike the empty fields of a group without scored sets.
  EXPECT_NE(out.find("pole,P,3,0.00,0,0\r\n"), std::string::npos);
}

TEST(Summary, WithoutScoredSetsLeavesThePoleFiguresEmpty) {
  Summary summary;
  summary.Add(Set(SetOutcome::kUnreadable, std::nullopt, 0));
  std::string out;
  summary.Append(Format::kJsonLines, out);
  EXPECT_NE(out.find(R"({"section":"outcome","name":"unreadable","count":1,"mean":null,)"
                     R"("min":null,"max":null})"
                     "\n"),
            std::string::npos);
  EXPECT_NE(out.find(R"({"section":"pole","name":"E","count":0,"mean":null,"min":null,)"
                     R"("max":null})"),
            std::string::npos);
  // Three outcomes, sixteen types, eight poles.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3 + 16 + 8);
}

}  // namespace
}  // namespace zpti::scorer
