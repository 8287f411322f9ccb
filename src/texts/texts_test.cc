// The fixed layout of every text the program writes: line counts, lengths,
// indentation and the character rules, checked against the screen geometry.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "scoring/item_bank.h"
#include "texts/introduction.h"
#include "texts/preference_descriptions.h"
#include "texts/type_profiles.h"

namespace zpti {
namespace {

// Printable ASCII without the apostrophe, which the texts never use.
void ExpectCharacterRules(std::string_view line, const std::string& where) {
  for (const char c : line) {
    EXPECT_TRUE(c >= 32 && c <= 126) << where << ": byte " << int(c);
    EXPECT_NE(c, '\'') << where << ": apostrophe";
  }
}

// A paragraph broken into lines of exactly `lengths`, its first line indented
// by `indent` blanks, words separated by single blanks and never split.
void ExpectParagraph(std::span<const std::string_view> lines, std::span<const std::size_t> lengths,
                     std::size_t indent, const std::string& where) {
  ASSERT_EQ(lines.size(), lengths.size()) << where;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string at = where + " line " + std::to_string(i + 1);
    ExpectCharacterRules(line, at);
    EXPECT_EQ(line.size(), lengths[i]) << at << ": " << line;
    EXPECT_LE(line.size(), 79U) << at;
    const std::size_t lead = i == 0 ? indent : 0;
    EXPECT_EQ(line.find_first_not_of(' '), lead) << at;
    const std::string_view words = line.substr(lead);
    EXPECT_EQ(words.find("  "), std::string_view::npos) << at << ": double blank";
    EXPECT_FALSE(words.ends_with(' ')) << at << ": trailing blank";
    EXPECT_FALSE(words.ends_with('-')) << at << ": split word";
  }
  EXPECT_TRUE(lines.back().ends_with('.')) << where << ": last sentence unfinished";
}

TEST(TextLayoutTest, Introduction) {
  ASSERT_EQ(kIntroduction.size(), 17U);
  EXPECT_EQ(kIntroduction[0], std::string(24, ' ') + "Zelvo-Pradun Type Indicator");
  for (const std::size_t empty : {1, 2, 10, 16}) {
    EXPECT_EQ(kIntroduction[empty], "") << "line " << empty + 1;
  }
  static constexpr std::size_t kFirst[] = {69, 70, 75, 76, 74, 73, 20};
  ExpectParagraph(std::span(kIntroduction).subspan(3, 7), kFirst, 5, "introduction paragraph 1");
  // The last line is one word, its full stop and two blanks.
  const std::string_view last = kIntroduction[15];
  EXPECT_EQ(last.size(), 7U);
  EXPECT_TRUE(last.ends_with(".  ")) << last;
  EXPECT_EQ(last.find(' '), 5U) << last;
  std::vector<std::string_view> second(kIntroduction.begin() + 11, kIntroduction.begin() + 15);
  second.push_back(last.substr(0, 5));
  static constexpr std::size_t kSecond[] = {71, 75, 73, 74, 5};
  ExpectParagraph(second, kSecond, 5, "introduction paragraph 2");
  // The double quote marks the two quoted words as well as stands for apostrophes.
  std::size_t quotes = 0;
  for (const std::string_view line : kIntroduction)
    quotes += std::count(line.begin(), line.end(), '"');
  EXPECT_GE(quotes, 4U);
}

TEST(TextLayoutTest, TypeProfiles) {
  static constexpr std::size_t kLengths[kTypeCount][5] = {
      {75, 76, 74, 69, 27}, {77, 73, 75, 70, 52}, {71, 71, 70, 72, 75}, {79, 71, 77, 72, 57},
      {69, 69, 67, 70, 31}, {71, 76, 64, 74, 43}, {78, 74, 70, 68, 10}, {73, 70, 72, 71, 42},
      {68, 71, 66, 73, 52}, {72, 69, 66, 76, 49}, {72, 75, 76, 78, 50}, {79, 68, 73, 71, 48},
      {72, 76, 70, 76, 42}, {66, 70, 73, 71, 32}, {77, 72, 71, 71, 30}, {75, 78, 68, 71, 59},
  };
  for (std::size_t index = 0; index < kTypeCount; ++index) {
    ExpectParagraph(kTypeProfiles[index], kLengths[index], 5, "profile " + std::to_string(index));
  }
}

TEST(TextLayoutTest, PreferenceDescriptions) {
  static const std::vector<std::size_t> kLengths[kPoleCount] = {
      {75, 74, 77, 76, 19},    {75, 79, 75, 76, 57},     {76, 75, 73, 75, 72, 8},
      {67, 73, 77, 76, 73, 8}, {75, 75, 70, 75, 75, 76}, {75, 76, 70, 70, 8},
      {72, 75, 77, 79, 11},    {75, 78, 72, 77},
  };
  for (std::size_t index = 0; index < kPoleCount; ++index) {
    const auto pole = static_cast<Pole>(index);
    const std::size_t indent = pole == Pole::kF ? 4 : 5;
    const PreferenceDescription text = DescriptionOf(pole);
    ExpectParagraph(text, kLengths[index], indent, std::string("description ") + PoleLetter(pole));
    // It opens by naming its pole's letter.
    EXPECT_EQ(text[0][indent], PoleLetter(pole)) << text[0];
  }
}

TEST(TextLayoutTest, ItemBankCharacters) {
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    const std::string where = "item " + std::to_string(index + 1);
    for (const std::string_view line : kItemBank[index].PromptLines())
      ExpectCharacterRules(line, where);
    for (const Option& option : kItemBank[index].Options()) {
      ExpectCharacterRules(option.text, where);
      EXPECT_EQ(option.text.find("  "), std::string_view::npos) << where;
      EXPECT_FALSE(option.text.ends_with(' ')) << where;
    }
  }
  for (const std::string_view line : kWordPairHeading) {
    ExpectCharacterRules(line, "heading");
    EXPECT_LE(line.size(), 79U);
  }
}

}  // namespace
}  // namespace zpti
