// SPDX-License-Identifier: MIT
#include "scoring/questionnaire.h"

#include "scoring/answers.h"
#include "scoring/item_bank.h"

namespace zpti {
namespace {

// Takes the user through the whole bank, writing each item, reading its answer and adding its
// points to the caller's totals. One set of flags and one of item scores serve all items, so
// AccumulateScores must clear the scores before the next ScoreItem. An observer hears of an item
// before its text is written, and of the answer before it is scored.
void WriteItem(Console& console, const Item& item) {
  console.WriteLines(item.PromptLines());
  static constexpr std::string_view kIndent = "    ";
  static constexpr std::string_view kNumbers[] = {"1. ", "2. ", "3. "};
  const auto options = item.Options();
  for (std::size_t index = 0; index < options.size(); ++index) {
    console.WriteText(kIndent.substr(0, item.indent()));
    console.WriteText(kNumbers[index]);
    console.WriteText(options[index].text);
    console.WriteLineEnd();
  }
}

// The answer number whose flag ReadAnswer set.
int AnswerOf(const AnswerFlags& flags) {
  // The last flag is not tested: when the first two are 0, the answer is taken to be 3.
  int answer = 1;
  while (answer < kHighestAnswer && flags[static_cast<std::size_t>(answer - 1)] == 0) ++answer;
  return answer;
}

}  // namespace

void AskQuestions(Console& console, PoleTotals& totals, ItemObserver* observer) {
  AnswerFlags flags{};
  ItemScores scores;
  // Shared by both calls of `ask`, so the word pairs carry on from 27.
  int number = 0;
  const auto ask = [&](std::span<const Item> items) {
    for (const Item& item : items) {
      ++number;
      if (observer != nullptr) observer->ItemBegun(number);
      WriteItem(console, item);
      ReadAnswer(console, flags);
      if (observer != nullptr) observer->ItemAnswered(number, AnswerOf(flags));
      ScoreItem(item, flags, scores);
      AccumulateScores(console, scores, totals);
    }
  };
  ask(Questions());
  console.WriteLines(kWordPairHeading);
  console.WriteLineEnd();
  ask(WordPairs());
}

}  // namespace zpti
