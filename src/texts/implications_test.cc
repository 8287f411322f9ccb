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

// What the dialogue writes after the offer, with `answer` to every item.
std::string AfterOffer(char answer, const std::string& replies) {
  const auto result = RunSession(SameAnswerScript(answer) + replies);
  const std::size_t at = result.output.find(kOffer);
  EXPECT_NE(at, std::string::npos);
  return result.output.substr(at + kOffer.size());
}

TEST(OfferImplicationsTest, RepliesWalkTheStates) {
  const std::string e = Description(Pole::kE);
  const std::string i = Description(Pole::kI);
  const std::string s = Description(Pole::kS);
  const std::string n = Description(Pole::kN);
  const std::string t = Description(Pole::kT);
  const std::string p = Description(Pole::kP);
  const std::string next(kNext);
  // All answers 2 give I N T P.
  static const struct {
    char answer;
    std::string replies;
    std::string expected;
  } kCases[] = {
      {'2', "N\n", ""},
      {'2', "Y\nN\n", i + next},
      {'2', "Y\nY\nY\nY\nY\n", i + next + n + next + t + next + p + next},
      {'2', "Y\nY\nY\nY\nN\n", i + next + n + next + t + next + p + next},
      // One line answers two prompts; the rest of it is examined first.
      {'2', "YN\n", i + next},
      {'2', "Yes\nN\n", i + next},
      {'2', "y\nyes\n\nno\nN\n", ""},
      {'2', "1 N\n", ""},
      // All answers 3: E, S and T win on ties, P on one point.
      {'3', "YYYYY\n", e + next + s + next + t + next + p + next},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(AfterOffer(test.answer, test.replies), test.expected)
        << test.answer << " " << test.replies;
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
  for (TypeIndex index = 0; index < kTypeCount; ++index) {
    // The index's bits, from the highest, pick the second pole of each
    // dimension in turn.
    std::array<Pole, 4> winners{};
    for (std::size_t at = 0; at < winners.size(); ++at) {
      const bool second = ((index >> (3 - at)) & 1) != 0;
      winners[at] = second ? kDimensions[at].second : kDimensions[at].first;
    }
    const auto result = RunSession(ScriptFor(winners) + "N\n");
    ASSERT_EQ(result.outcome.end, RunEnd::kCompleted);
    const auto header = TypeCodeOf(index).DisplayForm();
    std::string expected = std::string("  Perceptive\r\n\r\n") +
                           std::string(header.begin(), header.end()) + "\r\n\r\n";
    for (const std::string_view line : kTypeProfiles[index]) expected += std::string(line) + "\r\n";
    expected += kOffer;
    EXPECT_NE(result.output.find(expected), std::string::npos) << int{index};
  }
}

}  // namespace
}  // namespace zpti
