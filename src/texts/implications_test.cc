// SPDX-License-Identifier: MIT
#include "texts/implications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "scoring/item_bank.h"
#include "support/run_helpers.h"
#include "texts/preference_descriptions.h"
#include "texts/type_profiles.h"

namespace zpti {
namespace {

using test::RunSession;
using test::SameAnswerScript;

constexpr std::string_view kOffer =
    "\r\nDo you want to see the individual vocational implications of your type?\r\n"
    "(Y/N, Hit Return)\r\n";
constexpr std::string_view kNext = "\r\nDo want to see the next one?\r\n(Y/N, Hit Return)\r\n";

std::string Description(Pole pole) {
  std::string text = "\r\n";
  for (const std::string_view line : DescriptionOf(pole)) text += std::string(line) + "\r\n";
  return text;
}

// What the dialogue writes after the offer; all answers 2 give I N T P.
std::string AfterOffer(const std::string& replies) {
  const auto result = RunSession(SameAnswerScript('2') + replies);
  const std::size_t at = result.output.find(kOffer);
  EXPECT_NE(at, std::string::npos);
  return result.output.substr(at + kOffer.size());
}

TEST(OfferImplicationsTest, RepliesWalkTheStates) {
  const std::string i = Description(Pole::kI);
  const std::string n = Description(Pole::kN);
  const std::string t = Description(Pole::kT);
  const std::string p = Description(Pole::kP);
  const std::string next(kNext);
  static const struct {
    std::string replies;
    std::string expected;
  } kCases[] = {
      {"N\n", ""},
      {"Y\nN\n", i + next},
      {"Y\nY\nY\nY\nY\n", i + next + n + next + t + next + p + next},
      {"Y\nY\nY\nY\nN\n", i + next + n + next + t + next + p + next},
      // One line answers two prompts; the rest of it is examined first.
      {"YN\n", i + next},
      {"Yes\nN\n", i + next},
      {"y\nyes\n\nno\nN\n", ""},
      {"1 N\n", ""},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(AfterOffer(test.replies), test.expected) << test.replies;
  }
}

TEST(OfferImplicationsTest, EndOfInputWhileAReplyIsAwaited) {
  static const char* const kReplies[] = {"", "y\n", "Y\n", "Y\nY\nY\nY\n", "Yy\x1a\n"};
  for (const char* replies : kReplies) {
    const auto result = RunSession(SameAnswerScript('2') + replies);
    EXPECT_EQ(result.outcome.end, RunEnd::kFailed) << replies;
    EXPECT_EQ(result.outcome.error_code, 1103) << replies;
    EXPECT_NE(result.output.find("\r\n\r\n? Error: Operation error in file USER\r\n"
                                 "  Error Code 1103\r\n"),
              std::string::npos);
  }
}

TEST(OfferImplicationsTest, TiesGoToTheFirstPole) {
  // All answers 3: E, S and T win on ties, P on one point.
  const auto result = RunSession(SameAnswerScript('3') + "YYYYY\n");
  const std::string expected = Description(Pole::kE) + std::string(kNext) + Description(Pole::kS) +
                               std::string(kNext) + Description(Pole::kT) + std::string(kNext) +
                               Description(Pole::kP) + std::string(kNext);
  EXPECT_TRUE(result.output.ends_with(expected));
}

// Answer lines that make `winners` win their dimensions: on every item, the
// option that gives the most points to the pole that is to win.
std::string ScriptFor(const std::array<Pole, 4>& winners) {
  std::string script;
  for (const Item& item : kItemBank) {
    const Pole target = winners[static_cast<std::size_t>(
        std::ranges::find(kDimensions, DimensionOf(item)) - kDimensions.begin())];
    const auto options = item.Options();
    std::size_t best = 0;
    for (std::size_t option = 0; option < options.size(); ++option) {
      if (options[option].pole == target &&
          (options[best].pole != target || options[option].weight > options[best].weight)) {
        best = option;
      }
    }
    script += std::to_string(best + 1) + "\n";
  }
  return script;
}

TEST(ShowTypeProfileTest, EachTypeFollowsTheScoreTable) {
  using enum Pole;
  // The sixteen types in index order, with their headers.
  static const struct {
    std::array<Pole, 4> winners;
    const char* header;
  } kTypes[] = {
      {{kE, kS, kT, kJ}, "E S T J"}, {{kE, kS, kT, kP}, "E S T P"}, {{kE, kS, kF, kJ}, "E S F J"},
      {{kE, kS, kF, kP}, "E S F P"}, {{kE, kN, kT, kJ}, "E N T J"}, {{kE, kN, kT, kP}, "E N T P"},
      {{kE, kN, kF, kJ}, "E N F J"}, {{kE, kN, kF, kP}, "E N F P"}, {{kI, kS, kT, kJ}, "I S T J"},
      {{kI, kS, kT, kP}, "I S T P"}, {{kI, kS, kF, kJ}, "I S F J"}, {{kI, kS, kF, kP}, "I S F P"},
      {{kI, kN, kT, kJ}, "I N T J"}, {{kI, kN, kT, kP}, "I N T P"}, {{kI, kN, kF, kJ}, "I N F J"},
      {{kI, kN, kF, kP}, "I N F P"},
  };
  for (TypeIndex index = 0; index < kTypeCount; ++index) {
    const auto result = RunSession(ScriptFor(kTypes[index].winners) + "N\n");
    ASSERT_EQ(result.outcome.end, RunEnd::kCompleted);
    std::string expected = std::string("  Perceptive\r\n\r\n") + kTypes[index].header + "\r\n\r\n";
    for (const std::string_view line : kTypeProfiles[index]) expected += std::string(line) + "\r\n";
    expected += kOffer;
    EXPECT_NE(result.output.find(expected), std::string::npos) << kTypes[index].header;
  }
}

}  // namespace
}  // namespace zpti
