// SPDX-License-Identifier: MIT
#include "texts/implications.h"

#include "texts/preference_descriptions.h"
namespace zpti {
namespace {

constexpr std::string_view kReplyHint = "(Y/N, Hit Return)";

}  // namespace

char ReadYesNo(Console& console) {
  while (true) {
    const char c = console.ReadChar();
    if (c == 'Y' || c == 'N') return c;
  }
}

char AskNextOne(Console& console) {
  static constexpr std::string_view kPrompt[] = {"", "Do want to see the next one?", kReplyHint};
  console.WriteLines(kPrompt);
  return ReadYesNo(console);
}

void OfferImplications(Console& console, const PoleTotals& totals) {
  static constexpr std::string_view kOffer[] = {
      "", "Do you want to see the individual vocational implications of your type?", kReplyHint};
  console.WriteLines(kOffer);
  if (ReadYesNo(console) == 'N') return;
  // The fourth description is followed by the prompt like the others; its
  // answer ends the dialogue either way.
  for (const Dimension dimension : kDimensions) {
    console.WriteLineEnd();
    console.WriteLines(DescriptionOf(WinningPole(totals, dimension)));
    if (AskNextOne(console) == 'N') return;
  }
}

}  // namespace zpti
