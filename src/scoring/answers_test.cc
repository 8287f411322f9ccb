// SPDX-License-Identifier: MIT
#include "scoring/answers.h"

#include <gtest/gtest.h>

#include <string>

#include "scoring/item_bank.h"
#include "support/run_helpers.h"
#include "support/string_stream.h"

namespace zpti {
namespace {

// Checks the three steps that turn an answer into points. The ScoreItem tests go through ScoreOne,
// which sets one flag and scores into fresh, zeroed scores; the reading test runs a whole scripted
// session and judges by its totals; the last test calls AccumulateScores directly. Item and answer
// numbers count from 1 here, so ScoreOne takes one off each before indexing, and neither may be 0.
ItemScores ScoreOne(std::size_t item_number, std::size_t answer) {
  AnswerFlags flags{};
  flags[answer - 1] = 1;
  ItemScores scores;
  ScoreItem(kItemBank[item_number - 1], flags, scores);
  return scores;
}

TEST(ScoreItemTest, TheChosenOptionsWeightGoesToItsPoleAlone) {
  static const struct {
    std::size_t item;
    std::size_t answer;
    Pole pole;
    std::int16_t points;
  } kCases[] = {
      {1, 1, Pole::kJ, 2}, {1, 2, Pole::kP, 2},  {7, 1, Pole::kJ, 1},
      {7, 2, Pole::kP, 1}, {7, 3, Pole::kP, 1},  {25, 2, Pole::kP, 1},
      {4, 1, Pole::kF, 1}, {29, 2, Pole::kE, 2}, {48, 2, Pole::kN, 1},
  };
  for (const auto& test : kCases) {
    ItemScores expected;
    expected[test.pole] = test.points;
    // Comparing the whole record also proves that the other seven poles stayed at zero. Item 7 has
    // two P options of weight 1, and answer 3 must give P 1, not 2.
    EXPECT_EQ(ScoreOne(test.item, test.answer), expected)
        << "item " << test.item << " answer " << test.answer;
  }
}

TEST(ScoreItemTest, SomeAnswersScoreNothing) {
  // Weight-0 options, the weight-0 third option of item 25, and 3 on a
  // two-option item.
  static const struct {
    std::size_t item;
    std::size_t answer;
  } kCases[] = {{15, 1}, {26, 2}, {50, 2}, {31, 1}, {25, 3}, {1, 3}, {27, 3}, {50, 3}};
  for (const auto& test : kCases) {
    EXPECT_EQ(ScoreOne(test.item, test.answer), ItemScores())
        << "item " << test.item << " answer " << test.answer;
  }
}

TEST(ReadAnswerTest, NumbersOutsideOneToThreeArePassedOverSilently) {
  // Item 1 is J 2 / P 2: the first number from 1 to 3 decides it.
  static const struct {
    const char* first_line;
    std::int16_t j;
    std::int16_t p;
  } kCases[] = {
      {"0\n4\n-1\n99\n2\n", 0, 2},
      {"7 1\n", 2, 0},
      {"-32767 2\n", 0, 2},
      {"\n\n 1\n", 2, 0},
  };
  for (const auto& test : kCases) {
    // The closing "x" is not a number, so it ends the run at item 2 and the totals hold item 1's
    // points alone.
    const auto result = test::RunSession(std::string(test.first_line) + "x\n");
    EXPECT_EQ(result.outcome.totals[Pole::kJ], test.j) << test.first_line;
    EXPECT_EQ(result.outcome.totals[Pole::kP], test.p) << test.first_line;
    // Nothing but the empty line after the answer comes between the items.
    const std::string between = std::string(kItemBank[0].Options()[1].text) + "\r\n\r\n" +
                                std::string(kItemBank[1].PromptLines()[0]) + "\r\n";
    EXPECT_NE(result.output.find(between), std::string::npos);
  }
}

TEST(AccumulateScoresTest, AddsClearsAndEndsTheLine) {
  test::StringSource source("");
  test::StringSink sink;
  auto storage = std::make_unique<ConsoleStorage>();
  Console console = OpenConsole(source, sink, *storage);
  ItemScores scores;
  PoleTotals totals;
  totals[Pole::kT] = 22;
  scores[Pole::kT] = 2;
  AccumulateScores(console, scores, totals);
  AccumulateScores(console, scores, totals);  // An item that scored nothing.
  console.Flush();
  // 22 + 2 from the first call and 0 from the second; had the first call left the scores
  // uncleared, this would be 26.
  EXPECT_EQ(totals[Pole::kT], 24);
  EXPECT_EQ(scores, ItemScores());
  EXPECT_EQ(sink.bytes(), "\r\n\r\n");
}

}  // namespace
}  // namespace zpti
