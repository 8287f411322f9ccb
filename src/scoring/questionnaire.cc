#include "scoring/questionnaire.h"

#include "scoring/answers.h"
#include "scoring/item_bank.h"

namespace zpti {
namespace {

void WriteLine(Console& console, std::string_view text) {
  console.WriteText(text);
  console.WriteLineEnd();
}

void WriteItem(Console& console, const Item& item) {
  for (const std::string_view line : item.prompt) {
    if (!line.empty()) WriteLine(console, line);
  }
  static constexpr std::string_view kIndent = "    ";
  static constexpr std::string_view kNumbers[] = {"1. ", "2. ", "3. "};
  for (std::size_t number = 0; number < item.options.size(); ++number) {
    const Option& option = item.options[number];
    if (option.text.empty()) continue;
    console.WriteText(kIndent.substr(0, item.indent));
    console.WriteText(kNumbers[number]);
    WriteLine(console, option.text);
  }
}

}  // namespace

void AskQuestions(Console& console, PoleTotals& totals, const ItemBegun& item_begun) {
  AnswerFlags flags{};
  ItemScores scores;
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    if (index == kFirstWordPair) {
      for (const std::string_view line : kWordPairHeading) WriteLine(console, line);
      console.WriteLineEnd();
    }
    if (item_begun) item_begun(static_cast<int>(index) + 1);
    const Item& item = kItemBank[index];
    WriteItem(console, item);
    ReadAnswer(console, flags);
    ScoreItem(item, flags, scores);
    AccumulateScores(console, scores, totals);
  }
}

}  // namespace zpti
