// SPDX-License-Identifier: MIT
#include "scorer/rows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "scorer/scored_set.h"
#include "support/run_helpers.h"
#include "support/string_stream.h"

namespace zpti::scorer {
namespace {

// The row of `input` by column name, scored as zpti-score scores it.
std::map<std::string, std::string> RowOf(std::string_view input) {
  test::StringSource source(input);
  ScoredSet set;
  set.file = "answers/one.txt";
  set.run = RunDiscarded(source);
  // Any end other than completion counts as failed, so rows made here are never unreadable.
  set.outcome = set.run.end == RunEnd::kCompleted ? SetOutcome::kComplete : SetOutcome::kFailed;
  std::map<std::string, std::string> row;
  // The kind of a field is dropped, so a field without a value and an empty text both read as "".
  // A test that must tell them apart has to look at the fields themselves.
  for (const Field& field : RowFields(set)) row[std::string(field.name)] = field.value;
  return row;
}

// A run whose screens go nowhere ends exactly as one that writes them, for
// input handed over whole or a byte at a time.
TEST(RunDiscarded, EndsAsTheRunThatWritesItsScreens) {
  const std::string all_ones = test::SameAnswerScript('1');
  static const std::string kInputs[] = {
      all_ones + "N\n",
      all_ones + "Y\nY\nY\nY\nY\n",
      all_ones,
      "1 2 3 4 2\n1\n\x1a\n",
      "2\n1\nx\n",
      std::string(200, '1') + "\n2\n",
      "",
      "  \n\n",
      test::SameAnswerScript('3') + "N",
  };
  for (const std::string& input : kInputs) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}}) {
      // Reading uses up a source, so each pass makes a new one for the discarded run and lets
      // RunSession start again from `input`.
      test::StringSource source(input, piece);
      const RunOutcome discarded = RunDiscarded(source);
      const RunOutcome written = test::RunSession(input, piece).outcome;
      // The input is printed with each mismatch, because the loops would otherwise hide which
      // script failed.
      EXPECT_EQ(discarded.end, written.end) << input;
      EXPECT_EQ(discarded.error_code, written.error_code) << input;
      EXPECT_EQ(discarded.items_answered, written.items_answered) << input;
      EXPECT_EQ(discarded.answers, written.answers) << input;
      EXPECT_EQ(discarded.type, written.type) << input;
      EXPECT_EQ(discarded.totals, written.totals) << input;
    }
  }
}

// The "N" after the answers replies to the dialogue that follows the score table, which lets the
// run complete.
TEST(RowFields, CompleteRunHasEveryColumn) {
  const auto row = RowOf(test::SameAnswerScript('2') + "N\n");
  EXPECT_EQ(row.at("file"), "answers/one.txt");
  EXPECT_EQ(row.at("outcome"), "complete");
  EXPECT_EQ(row.at("code"), "");
  EXPECT_EQ(row.at("items"), "50");
  // Only the length is checked, so the test does not depend on which type the item weights give.
  EXPECT_EQ(row.at("type").size(), 4u);
  int sum = 0;
  // std::stoi throws on an empty string, so a missing total fails the test as surely as a sum of
  // zero.
  for (const char* pole : {"E", "I", "S", "N", "T", "F", "J", "P"}) sum += std::stoi(row.at(pole));
  EXPECT_GT(sum, 0);
  EXPECT_EQ(row.at("a1"), "2");
  EXPECT_EQ(row.at("a50"), "2");
}

// The first two lines answer items 1 and 2, and "2a" ends the run at the third. Hence two items,
// values in a1 and a2, and nothing in a3.
TEST(RowFields, FailureAmongTheItemsHasNoTypeOrTotals) {
  const auto row = RowOf("1\n2\n2a\n");
  EXPECT_EQ(row.at("outcome"), "failed");
  EXPECT_EQ(row.at("code"), "1114");
  EXPECT_EQ(row.at("items"), "2");
  EXPECT_EQ(row.at("type"), "");
  EXPECT_EQ(row.at("E"), "");
  EXPECT_EQ(row.at("a1"), "1");
  EXPECT_EQ(row.at("a2"), "2");
  EXPECT_EQ(row.at("a3"), "");
}

// The script stops after the last answer, so the dialogue finds no reply. By then the score table
// is written, and the type and totals stay in the row.
TEST(RowFields, FailureAtTheDialogueKeepsTheType) {
  const auto row = RowOf(test::SameAnswerScript('1'));
  EXPECT_EQ(row.at("outcome"), "failed");
  EXPECT_EQ(row.at("code"), "1103");
  EXPECT_EQ(row.at("items"), "50");
  EXPECT_EQ(row.at("type").size(), 4u);
  EXPECT_NE(row.at("J"), "");
}

// A new ScoredSet starts out unreadable, so only its name has to be set.
TEST(RowFields, UnreadableSetHasOnlyItsNameAndOutcome) {
  ScoredSet set;
  set.file = "gone.txt";
  for (const Field& field : RowFields(set)) {
    if (field.name == "file") {
      EXPECT_EQ(field.value, "gone.txt");
    } else if (field.name == "outcome") {
      EXPECT_EQ(field.value, "unreadable");
    } else {
      // The kind is compared, not the value, since an empty text would also have an empty value.
      EXPECT_EQ(field.kind, Field::Kind::kNone) << field.name;
    }
  }
}

}  // namespace
}  // namespace zpti::scorer
