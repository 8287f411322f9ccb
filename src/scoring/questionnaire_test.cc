// SPDX-License-Identifier: MIT
#include "scoring/questionnaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/item_bank.h"
#include "support/run_helpers.h"
#include "support/string_stream.h"

namespace zpti {
namespace {

// `layout` with {P1} and {P2} replaced by the item's prompt lines and {1},
// {2} and {3} by its option texts.
std::string Fill(std::string layout, const Item& item) {
  static constexpr std::string_view kPromptMarks[] = {"{P1}", "{P2}"};
  static constexpr std::string_view kOptionMarks[] = {"{1}", "{2}", "{3}"};
  const auto replace = [&layout](std::string_view mark, std::string_view text) {
    const std::size_t at = layout.find(mark);
    if (at != std::string::npos) layout.replace(at, mark.size(), text);
  };
  for (std::size_t line = 0; line < item.PromptLines().size(); ++line) {
    replace(kPromptMarks[line], item.PromptLines()[line]);
  }
  for (std::size_t option = 0; option < item.Options().size(); ++option) {
    replace(kOptionMarks[option], item.Options()[option].text);
  }
  return layout;
}

TEST(AskQuestionsTest, ItemsShowTheirLinesAndOneEmptyLineAfterTheAnswer) {
  // With input from a script nothing is echoed, so each item's lines are
  // followed directly by the empty line after its answer.
  static const struct {
    std::size_t number;
    const char* layout;
  } kCases[] = {
      {1, "{P1}\r\n   1. {1}\r\n   2. {2}\r\n\r\n"},
      {2, "{P1}\r\n    1. {1}\r\n    2. {2}\r\n\r\n"},
      {3, "{P1}\r\n   1. {1}\r\n   2. {2}\r\n\r\n"},
      {5, "{P1}\r\n{P2}\r\n    1. {1}\r\n    2. {2}\r\n\r\n"},
      {7, "{P1}\r\n    1. {1}\r\n    2. {2}\r\n    3. {3}\r\n\r\n"},
      {25, "{P1}\r\n    1. {1}\r\n    2. {2}\r\n    3. {3}\r\n\r\n"},
      {28, "1. {1}\r\n2. {2}\r\n\r\n"},
      {50, "1. {1}\r\n2. {2}\r\n\r\n"},
  };
  const auto result = test::RunSession(test::SameAnswerScript('1') + "N\n");
  for (const auto& test : kCases) {
    const std::string expected = Fill(test.layout, kItemBank[test.number - 1]);
    EXPECT_NE(result.output.find(expected), std::string::npos) << "item " << test.number;
  }
}

TEST(AskQuestionsTest, TheHeadingStandsBetweenTheQuestionsAndTheWordPairs) {
  const auto result = test::RunSession(test::SameAnswerScript('1') + "N\n");
  const std::string boundary =
      Fill("    2. {2}\r\n\r\n", kItemBank[25]) + std::string(kWordPairHeading[0]) + "\r\n" +
      std::string(kWordPairHeading[1]) + "\r\n\r\n" + Fill("1. {1}\r\n", kItemBank[26]);
  EXPECT_NE(result.output.find(boundary), std::string::npos);
  // The first item follows the introduction's closing empty line, and the
  // last is followed by the empty line that opens the score table.
  EXPECT_NE(result.output.find(Fill(".  \r\n\r\n{P1}\r\n", kItemBank[0])), std::string::npos);
  EXPECT_NE(result.output.find(Fill("2. {2}\r\n\r\n\r\nExtraversion", kItemBank[49])),
            std::string::npos);
}

TEST(AskQuestionsTest, AnswersOnOneLineStillShowEveryItem) {
  std::string line;
  for (int item = 0; item < 50; ++item) line += "2 ";
  const auto by_line = test::RunSession(test::SameAnswerScript('2') + "N\n");
  const auto on_one_line = test::RunSession(line + "\nN\n");
  EXPECT_EQ(on_one_line.output, by_line.output);
}

// Notes each item number as it begins, how much had been written by then,
// and each answer taken.
class NotingObserver : public ItemObserver {
 public:
  NotingObserver(Console& console, const test::StringSink& sink) : console_(console), sink_(sink) {}
  void ItemBegun(int number) override {
    numbers.push_back(number);
    console_.Flush();
    written_before.push_back(sink_.bytes().size());
  }
  void ItemAnswered(int number, int answer) override {
    EXPECT_EQ(number, numbers.back());
    answers += static_cast<char>('0' + answer);
  }
  std::vector<int> numbers;
  std::vector<std::size_t> written_before;
  std::string answers;

 private:
  Console& console_;
  const test::StringSink& sink_;
};

TEST(AskQuestionsTest, TellsEachItemNumberBeforeItsTextAndEachAnswerTaken) {
  // Passed-over numbers are not answers; a 3 on a two-option item is.
  const std::string script = "0 3 4 -1 2\n" + test::SameAnswerScript('1').substr(2);
  test::StringSource source(script);
  test::StringSink sink;
  ConsoleStorage storage;
  Console console = OpenConsole(source, sink, storage);
  PoleTotals totals;
  NotingObserver observer(console, sink);
  AskQuestions(console, totals, &observer);
  console.Flush();
  ASSERT_EQ(observer.numbers.size(), kItemBank.size());
  EXPECT_EQ(observer.answers, "32" + std::string(48, '1'));
  for (std::size_t index = 0; index < observer.numbers.size(); ++index) {
    EXPECT_EQ(observer.numbers[index], static_cast<int>(index) + 1);
    // Item n's first line is not out yet when n is told.
    const Item& item = kItemBank[index];
    const std::string first = item.PromptLines().empty() ? std::string(item.indent(), ' ') + "1. " +
                                                               std::string(item.Options()[0].text)
                                                         : std::string(item.PromptLines()[0]);
    EXPECT_EQ(sink.bytes().find(first, observer.written_before[index]),
              observer.written_before[index])
        << index;
  }
}

}  // namespace
}  // namespace zpti
