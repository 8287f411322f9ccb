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
             {"a practical skill, step by step, that they can use straight away, or", kS, 2},
             {"a new way of thinking that makes them see a familiar subject afresh?", kN, 2}),
    Question(kNarrowQuestionIndent, {"On a free evening, would you rather"},
             {"be out and about with a lively group of people, or", kE, 2},
             {"spend it quietly with one close friend or on your own?", kI, 2}),
    Question(kQuestionIndent, {"Faced with a hard choice, are you in the end guided more by"},
             {"what matters most to you and to the people involved, or", kF, 1},
             {"what the facts and the logic of the case tell you?", kT, 2}),
    Question(kQuestionIndent,
             {"When you do something you have done many times before, such as cooking a simple",
              "meal or packing a bag, do you prefer to"},
             {"try a new way of doing it, to see whether it works better, or", kN, 1},
             {"do it the way you know works, and do it well?", kS, 1}),
    Question(kQuestionIndent, {"When it comes to news from your friends, do you like to"},
             {"stay in touch often and hear about things as they happen, or", kE, 2},
             {"catch up now and then, in a long talk with one friend at a time?", kI, 1}),
    Question(kQuestionIndent,
             {"With a list of things to get done over the weekend, would you rather"},
             {"work through it in order and tick each one off, or", kJ, 1},
             {"pick whichever task suits your mood at the time, or", kP, 1},
             {"treat it as a loose guide and leave room for what comes up?", kP, 1}),
    Question(kQuestionIndent,
             {"If you offered to arrange a surprise party for a friend, would you"},
             {"decide on the guests, the food and the timing before anything else, or", kJ, 1},
             {"start right away and shape the details as you go?", kP, 2}),
    Question(kQuestionIndent, {"When it comes to friends, do you prefer to have"},
             {"a wide circle, with people from many parts of your life, or", kE, 2},
             {"a small circle of people you know very well?", kI, 1}),
    Question(kQuestionIndent,
             {"Among people who are good at what they do, do you most admire those who"},
             {"master the tried and trusted way of doing it, or", kS, 1},
             {"find a way of doing it that is all their own?", kN, 2}),
    Question(kQuestionIndent, {"When you want to meet up with a friend, do you prefer to"},
             {"fix a day, a time and a place well in advance, or", kJ, 2},
             {"leave it open and get in touch when the day comes?", kP, 1}),
    Question(kQuestionIndent, {"On a shared task, do you get on best with people who are"},
             {"down to earth and good at making things work, or", kS, 1},
             {"full of ideas and keen to try what nobody has tried?", kN, 2}),
    Question(kQuestionIndent, {"Around the table at a shared meal, are you more often the one who"},
             {"keeps the talk going and has a story for every subject, or", kE, 1},
             {"listens closely and speaks up when there is something to add?", kI, 2}),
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
             {"enjoy talking most with people who share your interests?", kI, 2}),
    Question(kQuestionIndent, {"Do you prefer your days to have"},
             {"a regular routine with set times that you can count on, or", kJ, 2},
             {"a loose shape that lets you follow what comes along?", kP, 2}),
    Question(kQuestionIndent,
             {"When friends suggest an event that is a few weeks away, do you like to"},
             {"give a firm answer straight away, so that it is settled, or", kJ, 1},
             {"decide nearer the time, when you know more?", kP, 1}),
    Question(kQuestionIndent,
             {"When you take charge of something for a group, do you shine most when"},
             {"everything runs to the plan you made well in advance, or", kJ, 1},
             {"something unexpected happens and you can think on your feet?", kP, 1}),
    Question(kQuestionIndent, {"Among your friends, would you like to be known as someone"},
             {"with sound common sense who gets things done, or", kS, 2},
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
             {"love to talk about ideas and what might be, or", kN, 1},
             {"enjoy doing things together and talking about everyday life?", kS, 2}),
    Question(kQuestionIndent,
             {"When you join a new group, such as a class or a team, do the things that matter "
              "most to you come to light"},
             {"straight away, as you talk about them freely, or", kE, 1},
             {"gradually, as people come to know you?", kI, 1}),
    Question(kQuestionIndent, {"When you have a task to finish by a certain date, do you like to"},
             {"finish it well ahead of time, so it is off your mind, or", kJ, 1},
             {"do it near the date, when the deadline sharpens your focus, or", kP, 1},
             {"work at it here and there, whenever you have a spare hour?", kP, 0}),
    Question(kQuestionIndent,
             {"When you feel strongly about something that has happened, do you tend to"},
             {"share it with the people around you straight away, or", kE, 1},
             {"keep it to yourself for a while and think it over?", kI, 0}),
    WordPair({"Planned", kJ, 2}, {"Spontaneous", kP, 2}),
    WordPair({"Tangible", kS, 2}, {"Conceptual", kN, 1}),
    WordPair({"Reflective", kI, 2}, {"Outgoing", kE, 2}),
    WordPair({"Logic", kT, 2}, {"Feeling", kF, 1}),
    WordPair({"Imaginative", kN, 0}, {"Realistic", kS, 2}),
    WordPair({"Analytical", kT, 1}, {"Sensitive", kF, 1}),
    WordPair({"Tender-hearted", kF, 0}, {"Tough-minded", kT, 2}),
    WordPair({"Orderly", kJ, 2}, {"Flexible", kP, 2}),
    WordPair({"Hands-on", kS, 2}, {"Big-picture", kN, 1}),
    WordPair({"Private", kI, 1}, {"Sociable", kE, 2}),
    WordPair({"Firm", kT, 1}, {"Gentle", kF, 2}),
    WordPair({"Theory", kN, 0}, {"Practice", kS, 2}),
    WordPair({"Objective", kT, 1}, {"Caring", kF, 1}),
    WordPair({"Compassionate", kF, 1}, {"Rational", kT, 2}),
    WordPair({"Decisive", kJ, 2}, {"Adaptable", kP, 2}),
    WordPair({"Literal", kS, 1}, {"Figurative", kN, 2}),
    WordPair({"Quiet", kI, 1}, {"Talkative", kE, 1}),
    WordPair({"Justice", kT, 1}, {"Mercy", kF, 2}),
    WordPair({"Possibilities", kN, 0}, {"Facts", kS, 2}),
    WordPair({"Level-headed", kT, 2}, {"Warm-hearted", kF, 0}),
    WordPair({"Sympathy", kF, 1}, {"Reasoning", kT, 2}),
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
