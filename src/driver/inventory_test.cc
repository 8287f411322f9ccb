// SPDX-License-Identifier: MIT
#include "driver/inventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "support/run_helpers.h"
#include "support/string_stream.h"

namespace zpti {
namespace {

using test::FailureReport;
using test::OutputLines;
using test::RunSession;
using test::SameAnswerScript;

TEST(RunInventoryTest, ScoreTablesOfUniformAnswers) {
  static const struct {
    char answer;
    std::array<const char*, 4> table;
    std::int16_t totals[8];
  } kCases[] = {
      {'1',
       {"Extraversion  13  9  4  Introversion", "     Sensing  12 10  2  iNtuition",
        "    Thinking  12  6  6  Feeling", "     Judging  17 17  0  Perceptive"},
       {13, 4, 12, 2, 12, 6, 17, 0}},
      {'2',
       {"Extraversion   5  6 11  Introversion", "     Sensing  10  3 13  iNtuition",
        "    Thinking  12  4  8  Feeling", "     Judging   0 17 17  Perceptive"},
       {5, 11, 10, 13, 12, 8, 0, 17}},
      {'3',
       {"Extraversion   0  0  0  Introversion", "     Sensing   0  0  0  iNtuition",
        "    Thinking   0  0  0  Feeling", "     Judging   0  1  1  Perceptive"},
       {0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const auto& test : kCases) {
    const auto result = RunSession(SameAnswerScript(test.answer) + "N\n");
    EXPECT_EQ(result.outcome.end, RunEnd::kCompleted);
    for (std::size_t pole = 0; pole < kPoleCount; ++pole) {
      EXPECT_EQ(result.outcome.totals[static_cast<Pole>(pole)], test.totals[pole])
          << "answer " << test.answer << " pole " << PoleLetter(static_cast<Pole>(pole));
    }
    // The table follows the empty line after item 50's empty line.
    const std::string table = std::string("\r\n\r\n") + test.table[0] + "\r\n" + test.table[1] +
                              "\r\n" + test.table[2] + "\r\n" + test.table[3] + "\r\n\r\n";
    EXPECT_NE(result.output.find(table), std::string::npos) << "answer " << test.answer;
  }
}

TEST(RunInventoryTest, AFullRunWritesOnlyPrintableAsciiAndCrLf) {
  const auto result = RunSession(SameAnswerScript('2') + "YYYYY\n");
  ASSERT_EQ(result.outcome.end, RunEnd::kCompleted);
  const std::string& output = result.output;
  for (std::size_t i = 0; i < output.size(); ++i) {
    const char c = output[i];
    if (c == '\r') {
      ASSERT_EQ(output.at(i + 1), '\n') << "at " << i;
      ++i;
      continue;
    }
    ASSERT_TRUE(c >= 32 && c <= 126) << "byte " << int(c) << " at " << i;
  }
  // Nothing follows the last reply's prompt.
  EXPECT_TRUE(output.ends_with("Do want to see the next one?\r\n(Y/N, Hit Return)\r\n"));
  EXPECT_TRUE(output.starts_with(std::string(24, ' ') + "Zelvo-Pradun Type Indicator\r\n"));
}

TEST(RunInventoryTest, FailureReportsEndTheRunAtTheReadThatFailed) {
  const std::string answers_then = SameAnswerScript('1');
  constexpr const char* kBadData = "Data format error in file USER";
  constexpr const char* kEnded = "Operation error in file USER";
  // Where more input follows the failing line, the end of input cannot be
  // what produced the report. Position: phase: read; lines taken, characters
  // taken from the last line, and its length.
  static const struct {
    std::string input;
    const char* message;
    unsigned code;
    const char* position;
  } kCases[] = {
      {"x\n1\n", kBadData, 1114, "PC = 0002: 0001; SS = 0001, FP = 0001, SP = 0001"},
      {"2a\n1\n", kBadData, 1114, "PC = 0002: 0001; SS = 0001, FP = 0002, SP = 0002"},
      // The widest numbers read are passed over as answers; one beyond fails.
      {"32767\n32768\n1\n", kBadData, 1114, "PC = 0002: 0002; SS = 0002, FP = 0005, SP = 0005"},
      {"-32767\n-32768\n1\n", kBadData, 1114, "PC = 0002: 0002; SS = 0002, FP = 0006, SP = 0006"},
      {"12345678901\n1\n", kBadData, 1114, "PC = 0002: 0001; SS = 0001, FP = 000B, SP = 000B"},
      {std::string(31, '1') + "\n1\n", kBadData, 1117,
       "PC = 0002: 0001; SS = 0001, FP = 001F, SP = 001F"},
      {"", kEnded, 1103, "PC = 0002: 0001; SS = 0000, FP = 0000, SP = 0000"},
      {"\x1a\n1\n", kEnded, 1103, "PC = 0002: 0001; SS = 0001, FP = 0000, SP = 0001"},
      {"1\n2\n", kBadData, 1114, "PC = 0002: 0003; SS = 0002, FP = 0000, SP = 0000"},
      {"1\n\x1a\n1\n", kBadData, 1114, "PC = 0002: 0002; SS = 0002, FP = 0000, SP = 0001"},
      // The first reply reads the line end left after the last answer.
      {answers_then, kEnded, 1103, "PC = 0005: 0034; SS = 0032, FP = 0000, SP = 0000"},
      {answers_then + "Y\n", kEnded, 1103, "PC = 0005: 0036; SS = 0033, FP = 0000, SP = 0000"},
      {answers_then + "y\nn\n", kEnded, 1103, "PC = 0005: 0038; SS = 0034, FP = 0000, SP = 0000"},
      // A last line without its line feed still counts.
      {answers_then.substr(0, answers_then.size() - 1), kEnded, 1103,
       "PC = 0005: 0034; SS = 0032, FP = 0000, SP = 0000"},
      {answers_then + "Y", kEnded, 1103, "PC = 0005: 0036; SS = 0033, FP = 0000, SP = 0000"},
      {"1\n2", kBadData, 1114, "PC = 0002: 0003; SS = 0002, FP = 0000, SP = 0000"},
      {"1\n2 ", kBadData, 1114, "PC = 0002: 0003; SS = 0002, FP = 0000, SP = 0000"},
      {"1\n2\n1x", kBadData, 1114, "PC = 0002: 0003; SS = 0003, FP = 0002, SP = 0002"},
      // The lines counter is 16 bits wide: 70 000 lines read as 1170 (hex).
      {std::string(70000, '\n'), kBadData, 1114,
       "PC = 0002: 0001; SS = 1170, FP = 0000, SP = 0000"},
      // A UTF-8 byte-order mark, and the escape sequence of an arrow key
      // typed at a terminal, are no numbers.
      {"\xef\xbb\xbf"
       "1\n1\n",
       kBadData, 1114, "PC = 0002: 0001; SS = 0001, FP = 0001, SP = 0004"},
      {"\x1b[A\n1\n", kBadData, 1114, "PC = 0002: 0001; SS = 0001, FP = 0001, SP = 0003"},
  };
  for (const auto& test : kCases) {
    const auto result = RunSession(test.input);
    const std::string row = test.input.substr(0, 20);
    EXPECT_EQ(result.outcome.end, RunEnd::kFailed) << row;
    EXPECT_EQ(result.outcome.error_code, test.code) << row;
    EXPECT_TRUE(
        result.output.ends_with(FailureReport(test.message, test.code) + test.position + "\r\n"))
        << row << ": " << OutputLines(result.output).back();
  }
}

TEST(RunInventoryTest, NothingOfTheFailedPhaseFollowsTheReport) {
  const auto result = RunSession("1\n1\nx 1 1 1\n");
  const auto lines = OutputLines(result.output);
  ASSERT_GE(lines.size(), 4U);
  EXPECT_EQ(lines[lines.size() - 3], "? Error: Data format error in file USER");
  // The report's leading line end after the third item's options.
  EXPECT_EQ(lines[lines.size() - 4], "");
  EXPECT_EQ(result.output.find("Extraversion"), std::string::npos);
}

TEST(RunInventoryTest, ArbitraryBytesEndInARunOrAReport) {
  std::string noise;
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
  for (const std::string& input :
       {noise, std::string(300000, '1'), std::string(300000, '\n'), std::string("\0\0\0", 3),
        std::string(1000, '\x1a'), SameAnswerScript('3') + noise}) {
    const auto result = RunSession(input);
    if (result.outcome.end == RunEnd::kFailed) {
      EXPECT_TRUE(
          std::regex_search(result.output, std::regex("\r\n  Error Code 11(03|14|17)\r\n")));
    } else {
      EXPECT_EQ(result.outcome.end, RunEnd::kCompleted);
    }
  }
}

TEST(RunInventoryTest, WritesAtMostOncePerLineReadPlusOne) {
  // One line per read, as at a terminal.
  std::string input = SameAnswerScript('1') + "Y\nY\nY\nY\nY\n";
  const std::size_t lines = std::count(input.begin(), input.end(), '\n');
  const auto by_line = RunSession(input, 2);
  EXPECT_EQ(by_line.outcome.end, RunEnd::kCompleted);
  EXPECT_LE(by_line.write_calls, lines + 1);
  // All input at once: what comes before the one read, then the rest.
  EXPECT_EQ(RunSession(input).write_calls, 2U);
  EXPECT_EQ(RunSession("").write_calls, 2U);  // The introduction and item 1, then the report.
}

TEST(RunInventoryTest, AnswersSharingALineAreTakenWithoutWaiting) {
  // Item 1's, 2's and 3's texts are all out by the time the second read comes.
  const auto result = RunSession("1 2 2\n", 6);
  EXPECT_EQ(result.read_calls, 2U);
}

// Notes every event as a word: "P2" for a phase, "I7" for an item, "A2" for
// an answer and "S13" for the scores with their type.
class RecordingObserver : public ProgressObserver {
 public:
  void PhaseBegun(Phase phase) override { Note('P', static_cast<int>(phase)); }
  void ItemBegun(int number) override { Note('I', number); }
  void ItemAnswered(int /*number*/, int answer) override { Note('A', answer); }
  void ScoresShown(const PoleTotals& /*totals*/, TypeIndex type) override { Note('S', type); }
  const std::string& events() const { return events_; }

 private:
  void Note(char kind, int value) {
    if (!events_.empty()) events_ += ' ';
    events_ += kind + std::to_string(value);
  }
  std::string events_;
};

// The events of items `first` to `last`, each answered with `answer` up to
// `answered`.
std::string ItemEvents(int first, int last, char answer, int answered) {
  std::string events;
  for (int number = first; number <= last; ++number) {
    events += (number == first ? "I" : " I") + std::to_string(number);
    if (number <= answered) events += std::string(" A") + answer;
  }
  return events;
}

TEST(RunInventoryTest, ObserverHearsEachPhaseItemAnswerAndTheScores) {
  static const struct {
    std::string input;
    std::string events;
  } kCases[] = {
      {SameAnswerScript('2') + "N\n", "P1 P2 " + ItemEvents(1, 50, '2', 50) + " P3 S13 P4 P5"},
      {SameAnswerScript('1'), "P1 P2 " + ItemEvents(1, 50, '1', 50) + " P3 S0 P4 P5"},
      {"1 2 2\n", "P1 P2 I1 A1 I2 A2 I3 A2 I4"},
      {"7 3\n1\nx\n", "P1 P2 I1 A3 I2 A1 I3"},
      {"", "P1 P2 I1"},
  };
  for (const auto& test : kCases) {
    test::StringSource source(test.input);
    test::StringSink sink;
    RecordingObserver observer;
    RunInventory(source, sink, &observer);
    EXPECT_EQ(observer.events(), test.events) << test.input;
    // What is written does not depend on whether anyone listens.
    EXPECT_EQ(sink.bytes(), RunSession(test.input).output) << test.input;
  }
}

TEST(RunInventoryTest, OutcomeKeepsTheAnswersTakenAndTheType) {
  static const struct {
    std::string input;
    RunEnd end;
    std::uint16_t code;
    std::string answers;  // One digit per item, 0 where none was taken.
    int type;             // -1 where the score table was not reached.
  } kCases[] = {
      {SameAnswerScript('2') + "N\n", RunEnd::kCompleted, 0, std::string(50, '2'), 13},
      // The end of input at the yes/no question comes after the table.
      {SameAnswerScript('1'), RunEnd::kFailed, 1103, std::string(50, '1'), 0},
      {"9 3 1\n2\nx\n", RunEnd::kFailed, 1114, "312" + std::string(47, '0'), -1},
      {"", RunEnd::kFailed, 1103, std::string(50, '0'), -1},
  };
  for (const auto& test : kCases) {
    const RunOutcome outcome = RunSession(test.input).outcome;
    EXPECT_EQ(outcome.end, test.end) << test.input;
    EXPECT_EQ(outcome.error_code, test.code) << test.input;
    std::string answers;
    for (const std::uint8_t answer : outcome.answers) answers += static_cast<char>('0' + answer);
    EXPECT_EQ(answers, test.answers) << test.input;
    EXPECT_EQ(
        outcome.items_answered,
        static_cast<int>(test.answers.find('0') == std::string::npos ? 50 : test.answers.find('0')))
        << test.input;
    EXPECT_EQ(outcome.type.has_value() ? *outcome.type : -1, test.type) << test.input;
  }
}

}  // namespace
}  // namespace zpti
