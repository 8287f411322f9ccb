#include "scoring/item_bank.h"

namespace zpti {
namespace {

using enum Pole;

constexpr std::size_t kQuestionIndent = 4;
constexpr std::size_t kNarrowQuestionIndent = 3;

constexpr Item Question(std::size_t indent, std::array<std::string_view, 2> prompt, Option first,
                        Option second, Option third = {}) {
  return {indent, prompt, {first, second, third}};
}

constexpr Item WordPair(Option first, Option second) {
  return {0, {}, {first, second, {}}};
}

}  // namespace

// A question's options complete its prompt; a word pair's two words stand for
// its two poles. Each option carries the pole and weight it scores.
constexpr std::array<Item, kItemCount> kItemBank = {{
    Question(kNarrowQuestionIndent, {"When you set off on a day out, would you rather"},
             {"have the route and the stops worked out in advance, or", kJ, 2},
             {"see where the day takes you and decide as you go?", kP, 2}),
    Question(kQuestionIndent, {"If you were asked to teach a course, would you prefer one on"},
             {"practical skills and solid facts, or", kS, 2},
             {"ideas, theories and what might be possible?", kN, 2}),
    Question(kNarrowQuestionIndent, {"In most social settings, are you"},
             {"quick to mix and easy to get to know, or", kE, 2},
             {"rather reserved until you know people well?", kI, 2}),
    Question(kQuestionIndent, {"When you face a hard choice, do you tend to"},
             {"let your feelings and values have the final say, or", kF, 1},
             {"go with what logic and the facts point to?", kT, 2}),
    Question(kQuestionIndent,
             {"When an everyday job needs doing, such as sorting out the household bills or",
              "packing for a trip, are you more likely to"},
             {"try a fresh approach of your own to see if it works better, or", kN, 1},
             {"stick with the tried and tested way that most people use?", kS, 1}),
    Question(kQuestionIndent, {"When something is going on among your friends, are you usually"},
             {"one of the first to hear about it, or", kE, 2},
             {"one of the last to find out?", kI, 1}),
    Question(kQuestionIndent,
             {"If you drew up a list of things to get done over a weekend, would you"},
             {"work through it item by item and enjoy ticking things off, or", kJ, 1},
             {"treat it as a loose guide and change it as the mood takes you, or", kP, 1},
             {"feel hemmed in by it and soon put it aside?", kP, 1}),
    Question(kQuestionIndent, {"When you take on a special project, do you prefer to"},
             {"map out each step carefully before you begin, or", kJ, 1},
             {"dive in and work out the details along the way?", kP, 2}),
    Question(kQuestionIndent, {"Would you say you have"},
             {"a wide circle of friends and acquaintances, or", kE, 2},
             {"a few close friends whom you know very well?", kI, 1}),
    Question(kQuestionIndent, {"Do you have more respect for people who"},
             {"fit in well and do things the accepted way, or", kS, 1},
             {"go their own way, even when it seems odd to others?", kN, 2}),
    Question(kQuestionIndent, {"When you meet up with friends, do you prefer to"},
             {"fix the day, time and place well in advance, or", kJ, 2},
             {"leave it open and get together whenever it suits?", kP, 1}),
    Question(kQuestionIndent, {"Do you find it easier to deal with people who are"},
             {"practical and down to earth, or", kS, 1},
             {"imaginative and full of new ideas?", kN, 2}),
    Question(kQuestionIndent, {"When you are with a group of people, do you usually"},
             {"join in freely and help keep the conversation going, or", kE, 1},
             {"listen more than you speak?", kI, 2}),
    Question(kQuestionIndent, {"Would you be more pleased to be called"},
             {"a warm and caring person, or", kF, 1}, {"a clear and logical thinker?", kT, 2}),
    Question(kQuestionIndent, {"When you read for pleasure, do you enjoy writing that"},
             {"is unusual, playful or rich in hidden meaning, or", kN, 0},
             {"says exactly what it means in plain terms?", kS, 1}),
    Question(kQuestionIndent, {"When it comes to making conversation, can you"},
             {"talk easily with almost anyone you happen to meet, or", kE, 2},
             {"find plenty to say only to people who share your interests?", kI, 2}),
    Question(kQuestionIndent, {"Does following a set timetable"},
             {"suit you and help you get things done, or", kJ, 2},
             {"feel restricting, so that you avoid it where you can?", kP, 2}),
    Question(kQuestionIndent, {"When you make commitments, do you prefer to"},
             {"settle things early so that you know where you stand, or", kJ, 1},
             {"keep your options open for as long as you can?", kP, 1}),
    Question(kQuestionIndent, {"Do you tend to do your best work when"},
             {"you can follow a plan that you made in advance, or", kJ, 1},
             {"you have to deal with the unexpected as it happens?", kP, 1}),
    Question(kQuestionIndent, {"Would you rather be thought of as"},
             {"a sensible, practical person, or", kS, 2},
             {"an inventive person with original ideas?", kN, 2}),
    Question(kQuestionIndent, {"At a party or gathering, do you"},
             {"often introduce people to one another, or", kE, 2},
             {"usually wait for someone to introduce you?", kI, 2}),
    Question(kQuestionIndent, {"When you judge a situation, do you give more weight to"},
             {"how the people involved will feel, or", kF, 2},
             {"what the facts and sound reasoning show?", kT, 2}),
    Question(kQuestionIndent, {"Would you rather have as a friend someone who"},
             {"is always coming up with new ideas, or", kN, 1},
             {"has both feet firmly on the ground?", kS, 2}),
    Question(kQuestionIndent,
             {"When you meet people for the first time, do your interests and the things you "
              "care about tend to show"},
             {"right away, because you talk about them freely, or", kE, 1},
             {"only once they have got to know you well?", kI, 1}),
    Question(kQuestionIndent, {"When you have a deadline to meet, do you usually"},
             {"finish early so there is no last-minute rush, or", kJ, 1},
             {"keep it in mind but fit the work around other things, or", kP, 1},
             {"do most of it in a burst just before it is due?", kP, 0}),
    Question(kQuestionIndent, {"When something moves you deeply, do you find it"},
             {"easy to let others see how you feel, or", kE, 1},
             {"more natural to keep your feelings to yourself?", kI, 0}),
    WordPair({"Scheduled", kJ, 2}, {"Spontaneous", kP, 2}),
    WordPair({"Concrete", kS, 2}, {"Abstract", kN, 1}),
    WordPair({"Quiet", kI, 2}, {"Outgoing", kE, 2}),
    WordPair({"Logic", kT, 2}, {"Compassion", kF, 1}),
    WordPair({"Imaginative", kN, 0}, {"Realistic", kS, 2}),
    WordPair({"Analytical", kT, 1}, {"Sympathetic", kF, 1}),
    WordPair({"Heartfelt", kF, 0}, {"Rational", kT, 2}),
    WordPair({"Organised", kJ, 2}, {"Flexible", kP, 2}),
    WordPair({"Practical", kS, 2}, {"Visionary", kN, 1}),
    WordPair({"Private", kI, 1}, {"Sociable", kE, 2}),
    WordPair({"Critical", kT, 1}, {"Forgiving", kF, 2}),
    WordPair({"Theoretical", kN, 0}, {"Factual", kS, 2}),
    WordPair({"Objective", kT, 1}, {"Personal", kF, 1}),
    WordPair({"Caring", kF, 1}, {"Clear-headed", kT, 2}),
    WordPair({"Decisive", kJ, 2}, {"Open-ended", kP, 2}),
    WordPair({"Literal", kS, 1}, {"Figurative", kN, 2}),
    WordPair({"Reflective", kI, 1}, {"Talkative", kE, 1}),
    WordPair({"Questioning", kT, 1}, {"Trusting", kF, 2}),
    WordPair({"Innovative", kN, 0}, {"Conventional", kS, 2}),
    WordPair({"Level-headed", kT, 2}, {"Warm-hearted", kF, 0}),
    WordPair({"Empathy", kF, 1}, {"Reasoning", kT, 2}),
    WordPair({"Down-to-earth", kS, 1}, {"Inspired", kN, 1}),
    WordPair({"Accuracy", kT, 2}, {"Gentleness", kF, 1}),
    WordPair({"Impartial", kT, 2}, {"Affectionate", kF, 0}),
}};

namespace {

// The questions come first and the word pairs follow them without a break,
// so the heading can be written once before kFirstWordPair.
constexpr bool WordPairsFollowQuestions() {
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    if (kItemBank[index].prompt[0].empty() != (index >= kFirstWordPair)) return false;
  }
  return true;
}
static_assert(WordPairsFollowQuestions());

}  // namespace

constexpr std::array<std::string_view, 2> kWordPairHeading = {
    "In each pair below, pick the word you prefer, the one that appeals to you more.",
    "Go by the meaning of the words alone, not by how they look or how they sound."};

}  // namespace zpti
