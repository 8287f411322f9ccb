#include "scoring/questionnaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_helpers.h"
#include "scoring/item_bank.h"

namespace zpti {
namespace {

// The screen of the questionnaire as the item table describes it: each
// item's lines, then the empty line after its answer (the answer itself is
// not echoed when input comes from a script), with the heading and its
// empty line before the first word pair.
std::string ExpectedQuestionnaire() {
  std::string screen;
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    const Item& item = kItemBank[index];
    if (index == kFirstWordPair) {
      screen +=
          std::string(kWordPairHeading[0]) + "\r\n" + std::string(kWordPairHeading[1]) + "\r\n\r\n";
    }
    for (const std::string_view line : item.prompt) {
      if (!line.empty()) screen += std::string(line) + "\r\n";
    }
    for (std::size_t number = 0; number < 3; ++number) {
      if (item.options[number].text.empty()) continue;
      screen += std::string(item.indent, ' ') + std::to_string(number + 1) + ". " +
                std::string(item.options[number].text) + "\r\n";
    }
    screen += "\r\n";
  }
  return screen;
}

TEST(AskQuestionsTest, WritesEveryItemWithOneEmptyLineAfterItsAnswer) {
  const auto result = test::RunSession(test::SameAnswerScript('1') + "N\n");
  const std::string expected = ExpectedQuestionnaire();
  // The questionnaire follows the introduction's last empty line directly and
  // is followed by the empty line that opens the score table.
  const std::size_t start = result.output.find(std::string(kItemBank[0].prompt[0]));
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(result.output.substr(start, expected.size()), expected);
  EXPECT_EQ(result.output.substr(start + expected.size(), 14), "\r\nExtraversion");
  EXPECT_TRUE(result.output.substr(0, start).ends_with(".  \r\n\r\n"));
}

TEST(AskQuestionsTest, AnswersOnOneLineStillShowEveryItem) {
  std::string line;
  for (int item = 0; item < 50; ++item) line += "2 ";
  const auto result = test::RunSession(line + "\nN\n");
  EXPECT_NE(result.output.find(ExpectedQuestionnaire()), std::string::npos);
}

TEST(AskQuestionsTest, TellsEachItemNumberBeforeItsText) {
  const std::string script = test::SameAnswerScript('1');
  StringSource source(script);
  StringSink sink;
  ConsoleStorage storage;
  Console console = OpenConsole(source, sink, storage);
  PoleTotals totals;
  std::vector<int> numbers;
  std::vector<std::size_t> written_before;
  AskQuestions(console, totals, [&](int number) {
    numbers.push_back(number);
    console.Flush();
    written_before.push_back(sink.bytes().size());
  });
  ASSERT_EQ(numbers.size(), kItemBank.size());
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    EXPECT_EQ(numbers[index], static_cast<int>(index) + 1);
    // Item n's first line is not out yet when n is told.
    const std::string prompt(kItemBank[index].prompt[0]);
    EXPECT_EQ(sink.bytes().find(prompt, written_before[index]), written_before[index]) << index;
  }
}

}  // namespace
}  // namespace zpti
