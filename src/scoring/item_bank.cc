// SPDX-License-Identifier: MIT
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
    Question(kNarrowQuestionIndent, {"When friends plan a day out together, would you rather"},
             {"settle the place, the route and the times beforehand, or", kJ, 2},
             {"set off with a rough idea and decide the rest along the way?", kP, 2}),
    Question(kQuestionIndent,
             {"If you were asked to teach a small group for an afternoon, would you choose"},
             {"a practical skill, step by step, that they can put to use at once, or", kS, 2},
             {"a new way of thinking that makes them see a familiar subject afresh?", kN, 2}),
    Question(kNarrowQuestionIndent, {"On a free evening, would you rather"},
             {"go out with a lively group of people, or", kE, 2},
             {"spend it quietly with one close friend or on your own?", kI, 2}),
    Question(kQuestionIndent, {"Faced with a hard choice, are you in the end guided more by"},
             {"your values and how the choice will affect the people involved, or", kF, 1},
             {"what the facts and the logic of the case tell you?", kT, 2}),
    Question(kQuestionIndent,
             {"When you do something you have done many times before, such as cooking a simple",
              "meal or packing a bag, do you prefer to"},
             {"try a new way of doing it, to see whether it works better, or", kN, 1},
             {"do it the way that experience has shown you works?", kS, 1}),
    Question(kQuestionIndent, {"When it comes to news from your friends, do you like to"},
             {"stay in touch often and hear about things as they happen, or", kE, 2},
             {"catch up now and then, in a long talk with one friend at a time?", kI, 1}),
    Question(kQuestionIndent,
             {"With a list of things to get done over the weekend, would you rather"},
             {"work through it in order and cross each one off, or", kJ, 1},
             {"pick whichever task feels right at the time, or", kP, 1},
             {"treat it as a loose guide and leave room for what comes up?", kP, 1}),
    Question(kQuestionIndent,
             {"When you start a project of your own, such as making a gift by hand, would you"},
             {"work out each step and what you will need before you begin, or", kJ, 1},
             {"start right away and shape the details as you go?", kP, 2}),
    Question(kQuestionIndent, {"When it comes to friends, do you prefer to have"},
             {"a wide circle, with people from many parts of your life, or", kE, 2},
             {"a small circle of people you know very well?", kI, 1}),
    Question(kQuestionIndent,
             {"Among people who are good at what they do, do you most admire those who"},
             {"master the proven way of doing it, down to the last detail, or", kS, 1},
             {"find a way of doing it that is all their own?", kN, 2}),
    Question(kQuestionIndent, {"When you want to meet up with a friend, do you prefer to"},
             {"fix a day, a time and a place well in advance, or", kJ, 2},
             {"leave it open and get together when the moment suits you both?", kP, 1}),
    Question(kQuestionIndent, {"On a shared task, do you prefer to work with people who are"},
             {"down to earth and keen to use what has worked before, or", kS, 1},
             {"full of ideas and keen to try a fresh approach?", kN, 2}),
    Question(kQuestionIndent, {"Around the table at a shared meal, are you more often the one who"},
             {"keeps the talk lively and draws others in, or", kE, 1},
             {"listens with interest and joins in now and then?", kI, 2}),
    Question(kQuestionIndent,
             {"If a friend praised you, would it please you more to hear that you"},
             {"make everyone feel welcome and cared for, or", kF, 1},
             {"think clearly and get to the heart of things?", kT, 2}),
    Question(kQuestionIndent,
             {"When you choose a book or a story for your free time, do you prefer one that"},
             {"plays with ideas and leaves meanings for you to puzzle out, or", kN, 0},
             {"tells a good story straight, with true-to-life detail?", kS, 1}),
    Question(kQuestionIndent, {"In conversation, do you"},
             {"enjoy chatting with almost anyone about almost anything, or", kE, 2},
             {"enjoy talking most with a few people you know well?", kI, 2}),
    Question(kQuestionIndent, {"Do you prefer your days to have"},
             {"a regular routine with set times that you can count on, or", kJ, 2},
             {"a loose shape that lets you follow what comes along?", kP, 2}),
    Question(kQuestionIndent,
             {"When friends suggest an event that is a few weeks away, do you like to"},
             {"give a firm answer early, so that it is settled, or", kJ, 1},
             {"decide nearer the time, when you know more?", kP, 1}),
    Question(kQuestionIndent, {"When you take part in a group activity, are you at your best when"},
             {"you can follow a clear plan that everyone agreed on beforehand, or", kJ, 1},
             {"plans change at short notice and you can improvise?", kP, 1}),
    Question(kQuestionIndent, {"Among your friends, would you like to be known as someone"},
             {"with sound common sense who sees things as they are, or", kS, 2},
             {"with a lively imagination who sees what could be?", kN, 2}),
    Question(kQuestionIndent,
             {"At a gathering where people do not yet know each other, are you the one who"},
             {"brings people together and makes the introductions, or", kE, 2},
             {"is happy to be introduced and then gets to know one person well?", kI, 2}),
    Question(kQuestionIndent,
             {"If two friends asked you to settle a disagreement, would you go mainly by"},
             {"how each of them feels and what each of them needs, or", kF, 2},
             {"which side the facts and the reasoning support?", kT, 2}),
    Question(kQuestionIndent, {"Do you feel most at home with friends who"},
             {"enjoy talking about ideas and what might be, or", kN, 1},
             {"enjoy talking about what you have seen and done together?", kS, 2}),
    Question(kQuestionIndent,
             {"When you join a new group, such as a class or a team, do the other members find "
              "out what interests you most"},
             {"quickly, because you talk about it freely, or", kE, 1},
             {"gradually, as they come to know you?", kI, 1}),
    Question(kQuestionIndent, {"When you have a task to finish by a certain date, do you like to"},
             {"finish it well ahead of time, so it is off your mind, or", kJ, 1},
             {"keep it open, so new ideas can shape it right up to the end, or", kP, 1},
             {"make a loose plan, but stay ready to change it?", kP, 0}),
    Question(kQuestionIndent,
             {"When you feel strongly about something that has happened, do you tend to"},
             {"share it with the people around you right away, or", kE, 1},
             {"keep it to yourself for a while and think it over?", kI, 0}),
    WordPair({"Planned", kJ, 2}, {"Spontaneous", kP, 2}),
    WordPair({"Tangible", kS, 2}, {"Conceptual", kN, 1}),
    WordPair({"Reflective", kI, 2}, {"Outgoing", kE, 2}),
    WordPair({"Logic", kT, 2}, {"Kindness", kF, 1}),
    WordPair({"Imaginative", kN, 0}, {"Realistic", kS, 2}),
    WordPair({"Analytical", kT, 1}, {"Understanding", kF, 1}),
    WordPair({"Considerate", kF, 0}, {"Clear-thinking", kT, 2}),
    WordPair({"Orderly", kJ, 2}, {"Flexible", kP, 2}),
    WordPair({"Hands-on", kS, 2}, {"Big-picture", kN, 1}),
    WordPair({"Introspective", kI, 1}, {"Sociable", kE, 2}),
    WordPair({"Unbiased", kT, 1}, {"Supportive", kF, 2}),
    WordPair({"Theory", kN, 0}, {"Practice", kS, 2}),
    WordPair({"Objectivity", kT, 1}, {"Empathy", kF, 1}),
    WordPair({"Compassionate", kF, 1}, {"Rational", kT, 2}),
    WordPair({"Decisive", kJ, 2}, {"Adaptable", kP, 2}),
    WordPair({"Concrete", kS, 1}, {"Abstract", kN, 2}),
    WordPair({"Reserved", kI, 1}, {"Expressive", kE, 1}),
    WordPair({"Justice", kT, 1}, {"Forgiveness", kF, 2}),
    WordPair({"Possibilities", kN, 0}, {"Facts", kS, 2}),
    WordPair({"Level-headed", kT, 2}, {"Warm-hearted", kF, 0}),
    WordPair({"Harmony", kF, 1}, {"Reasoning", kT, 2}),
    WordPair({"Practical", kS, 1}, {"Inventive", kN, 1}),
    WordPair({"Frankness", kT, 2}, {"Tact", kF, 1}),
    WordPair({"Impartial", kT, 2}, {"Loyal", kF, 0}),
}};

namespace {

// The questions come first and the word pairs follow them without a break,
// so the heading can be written once between the two.
constexpr bool WordPairsFollowQuestions() {
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    if (kItemBank[index].PromptLines().empty() != (index >= kQuestionCount)) return false;
  }
  return true;
}
static_assert(WordPairsFollowQuestions());

constexpr bool EveryItemKeyedToOneDimension() {
  for (const Item& item : kItemBank) {
    for (const Option& option : item.Options()) {
      if (DimensionOf(option.pole) != DimensionOf(item)) return false;
    }
  }
  return true;
}
static_assert(EveryItemKeyedToOneDimension());

constexpr PoleTotals SumOfBestWeights() {
  PoleTotals most;
  for (const Item& item : kItemBank) {
    for (const Pole pole : {DimensionOf(item).first, DimensionOf(item).second}) {
      std::int16_t best = 0;
      for (const Option& option : item.Options()) {
        if (option.pole == pole && option.weight > best) best = option.weight;
      }
      most[pole] = static_cast<std::int16_t>(most[pole] + best);
    }
  }
  return most;
}

}  // namespace

constexpr PoleTotals kLargestTotals = SumOfBestWeights();

constexpr std::array<std::string_view, 2> kWordPairHeading = {
    "In each pair of words below, choose the one you like better.",
    "Go by what each word means, not by how it looks or sounds."};

}  // namespace zpti
