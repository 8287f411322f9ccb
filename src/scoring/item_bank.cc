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
    Question(kNarrowQuestionIndent,
             {"For a day trip to a place you have never been, would you rather"},
             {"plan where to go and at what times before you leave, or", kJ, 2},
             {"go with a general idea and choose the rest when you get there?", kP, 2}),
    Question(kQuestionIndent,
             {"If you were asked to teach a small group for an afternoon, would you choose"},
             {"a useful skill, shown step by step until they can do it well, or", kS, 2},
             {"an idea that changes how they see a subject they already know?", kN, 2}),
    Question(kNarrowQuestionIndent, {"On a free evening after a busy week, would you rather"},
             {"go out to a lively place with plenty of people around, or", kE, 2},
             {"stay in and enjoy a quiet evening on your own?", kI, 2}),
    Question(kQuestionIndent, {"Faced with a hard choice, are you in the end guided more by"},
             {"what matters most to you and to the people it will affect, or", kF, 1},
             {"a clear, logical weighing of the reasons for and against?", kT, 2}),
    Question(kQuestionIndent,
             {"When you do something you have done many times before, such as cooking a simple",
              "meal or packing a bag, do you prefer to"},
             {"try a new way of doing it, to see whether it works better, or", kN, 1},
             {"do it the way that experience has shown you works?", kS, 1}),
    Question(kQuestionIndent, {"When it comes to news from friends or family, do you like to"},
             {"stay in touch often and hear about things as they happen, or", kE, 2},
             {"hear all the news now and then, in one long talk?", kI, 1}),
    Question(kQuestionIndent,
             {"With a list of things to get done over the weekend, would you rather"},
             {"work through it in order and tick each one off, or", kJ, 1},
             {"choose the next task as you go, to fit how the day is going, or", kP, 1},
             {"use it as a rough guide and leave time for things that come up?", kP, 1}),
    Question(kQuestionIndent,
             {"When you start a project of your own, such as painting a room, would you"},
             {"work out each step and what you will need before you begin, or", kJ, 1},
             {"begin with a rough plan and decide the details as you go?", kP, 2}),
    Question(kQuestionIndent, {"When it comes to friendships, would you rather have"},
             {"many friends from many different parts of your life, or", kE, 2},
             {"a few close friends you know very well?", kI, 1}),
    Question(kQuestionIndent,
             {"Among people who are very good at their work, do you most admire those who"},
             {"have fully mastered the methods that are known to work, or", kS, 1},
             {"have found new methods of their own that also work?", kN, 2}),
    Question(kQuestionIndent,
             {"When you want to meet someone, such as a relative or a friend, do you prefer to"},
             {"agree on a day, a time and a place well in advance, or", kJ, 2},
             {"leave it open and meet when the moment suits you both?", kP, 1}),
    Question(kQuestionIndent,
             {"On a task at work or at school, do you prefer to work with people who are"},
             {"practical and sensible, and keen to use what has worked before, or", kS, 1},
             {"inventive and curious, and keen to try a new approach?", kN, 2}),
    Question(kQuestionIndent,
             {"In a conversation with several people, are you more often the one who"},
             {"speaks up often and keeps the talk moving, or", kE, 1},
             {"listens closely and adds a comment now and then?", kI, 2}),
    Question(kQuestionIndent, {"If someone praised you, would it please you more to hear that you"},
             {"understand how other people feel and what they need, or", kF, 1},
             {"think clearly and reason things out well?", kT, 2}),
    Question(kQuestionIndent,
             {"When you choose a book or a story for your free time, do you prefer one that"},
             {"is full of ideas and hidden meanings for you to work out, or", kN, 0},
             {"tells a clear story about real life, in rich and exact detail?", kS, 1}),
    Question(kQuestionIndent, {"In conversation, do you"},
             {"enjoy talking with all kinds of people, strangers too, or", kE, 2},
             {"enjoy talking most with people you already know well?", kI, 2}),
    Question(kQuestionIndent, {"Do you prefer your days to have"},
             {"a clear plan, with set times for the main things, or", kJ, 2},
             {"room to change what you do as the day goes on?", kP, 2}),
    Question(kQuestionIndent, {"When you are invited to an event a few weeks away, do you like to"},
             {"reply early with a firm yes or no, so that others can plan, or", kJ, 1},
             {"wait and decide nearer the time, when you see how things stand?", kP, 1}),
    Question(kQuestionIndent,
             {"When you do something together with other people, do you do best when"},
             {"there is a clear plan that everyone knows from the start, or", kJ, 1},
             {"there is room to change the plan as new chances come up?", kP, 1}),
    Question(kQuestionIndent, {"Would you rather be known as someone"},
             {"with sound common sense who sees things as they are, or", kS, 2},
             {"with a lively imagination who sees what could be?", kN, 2}),
    Question(kQuestionIndent,
             {"When you are among people who do not know each other yet, do you usually"},
             {"talk to several of them and introduce them to each other, or", kE, 2},
             {"get to know one or two of them well before you meet the rest?", kI, 2}),
    Question(kQuestionIndent,
             {"If two neighbours asked you to help end a quarrel, would you go mainly by"},
             {"how each of them feels and what each of them needs, or", kF, 2},
             {"which side is better supported by sound reasoning?", kT, 2}),
    Question(kQuestionIndent, {"Do you feel most at ease with people who"},
             {"like to talk about ideas and how things could be one day, or", kN, 1},
             {"like to talk about real things that are happening around them?", kS, 2}),
    Question(kQuestionIndent,
             {"When you join a new group, such as a class or a team, do the other members find out "
              "what interests you most"},
             {"quickly, because you talk about it freely, or", kE, 1},
             {"gradually, as they come to know you?", kI, 1}),
    Question(kQuestionIndent, {"When you have a task to finish by a certain date, do you like to"},
             {"finish it well before the date, so you can stop thinking about it, or", kJ, 1},
             {"keep it open, so you can still make changes up to the last day, or", kP, 1},
             {"work on it whenever it suits you, as long as it is done in time?", kP, 0}),
    Question(kQuestionIndent,
             {"When you feel strongly about something that has happened, do you usually"},
             {"talk it over with someone soon, to sort out what you feel, or", kE, 1},
             {"think it over on your own first, before you talk about it?", kI, 0}),
    WordPair({"Planned", kJ, 2}, {"Spontaneous", kP, 2}),
    WordPair({"Details", kS, 2}, {"Patterns", kN, 1}),
    WordPair({"Reflective", kI, 2}, {"Outgoing", kE, 2}),
    WordPair({"Head", kT, 2}, {"Heart", kF, 1}),
    WordPair({"Imaginative", kN, 0}, {"Realistic", kS, 2}),
    WordPair({"Analytical", kT, 1}, {"Sympathetic", kF, 1}),
    WordPair({"Considerate", kF, 0}, {"Clear-thinking", kT, 2}),
    WordPair({"Organised", kJ, 2}, {"Flexible", kP, 2}),
    WordPair({"Experience", kS, 2}, {"Intuition", kN, 1}),
    WordPair({"Private", kI, 1}, {"Sociable", kE, 2}),
    WordPair({"Logical", kT, 1}, {"Supportive", kF, 2}),
    WordPair({"Theory", kN, 0}, {"Practice", kS, 2}),
    WordPair({"Objectivity", kT, 1}, {"Empathy", kF, 1}),
    WordPair({"Gentle", kF, 1}, {"Firm", kT, 2}),
    WordPair({"Decisive", kJ, 2}, {"Adaptable", kP, 2}),
    WordPair({"Literal", kS, 1}, {"Symbolic", kN, 2}),
    WordPair({"Quiet", kI, 1}, {"Talkative", kE, 1}),
    WordPair({"Truth", kT, 1}, {"Kindness", kF, 2}),
    WordPair({"Possibilities", kN, 0}, {"Facts", kS, 2}),
    WordPair({"Reasoned", kT, 2}, {"Heartfelt", kF, 0}),
    WordPair({"Harmony", kF, 1}, {"Reasoning", kT, 2}),
    WordPair({"Practical", kS, 1}, {"Inventive", kN, 1}),
    WordPair({"Direct", kT, 2}, {"Diplomatic", kF, 1}),
    WordPair({"Fair", kT, 2}, {"Loyal", kF, 0}),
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
