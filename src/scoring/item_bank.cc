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
             {"a skill they will use often, practised until they can do it well, or", kS, 2},
             {"a new way of looking at a subject, explained until they can use it?", kN, 2}),
    Question(kNarrowQuestionIndent, {"On a free evening, would you rather"},
             {"be out with other people, where there is plenty going on, or", kE, 2},
             {"have a quiet evening at home, doing something you enjoy?", kI, 2}),
    Question(kQuestionIndent, {"Faced with a hard choice, are you in the end guided more by"},
             {"what matters most to you and to the people it will affect, or", kF, 1},
             {"a clear, logical weighing of the reasons for and against?", kT, 2}),
    Question(kQuestionIndent,
             {"When you do something you have done many times before, such as cooking a simple",
              "meal or packing a bag, do you prefer to"},
             {"try a new way of doing it, to see whether it works better, or", kN, 1},
             {"do it the way you know works from experience?", kS, 1}),
    Question(kQuestionIndent, {"When friends or family have news to share, would you rather"},
             {"hear it in conversation, where you can talk it over at once, or", kE, 2},
             {"read it in a message, so you can take it in at your own pace?", kI, 1}),
    Question(kQuestionIndent,
             {"With a list of things to get done over the weekend, would you rather"},
             {"work through it in order and tick each one off, or", kJ, 1},
             {"pick the next task as you go, to suit how the day is going, or", kP, 1},
             {"set it aside for a day if a better plan for the weekend comes up?", kP, 1}),
    Question(kQuestionIndent,
             {"When you take on a special task, such as making or organising something, do you"},
             {"work out the steps and their order before you begin, or", kJ, 1},
             {"begin with a rough plan and decide the details as you go?", kP, 2}),
    Question(kQuestionIndent, {"When it comes to friendships, would you rather have"},
             {"a wide circle of friends, each bringing something different, or", kE, 2},
             {"a small circle of friends, each of whom you know well?", kI, 1}),
    Question(kQuestionIndent,
             {"Among people who are very good at their work, do you most admire those who"},
             {"have mastered the proven methods and get them right every time, or", kS, 1},
             {"have tried new methods and found ones that work?", kN, 2}),
    Question(kQuestionIndent,
             {"When you want to meet someone, such as a relative or a friend, do you prefer to"},
             {"agree on a day, a time and a place well in advance, or", kJ, 2},
             {"agree roughly, and settle the details nearer the time?", kP, 1}),
    Question(kQuestionIndent,
             {"When you share a task with others, do you prefer to work with people who are"},
             {"practical and realistic, and keen to use what has worked before, or", kS, 1},
             {"inventive and curious, and keen to try a new approach?", kN, 2}),
    Question(kQuestionIndent,
             {"In a conversation with several people, are you more often the one who"},
             {"does more of the talking and keeps the conversation going, or", kE, 1},
             {"does more of the listening and adds a remark now and then?", kI, 2}),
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
             {"give a firm yes or no soon, so that the matter is settled, or", kJ, 1},
             {"decide nearer the time, when you can see better what suits you?", kP, 1}),
    Question(kQuestionIndent,
             {"When you do something together with other people, do you do best when"},
             {"there is a clear plan that everyone knows from the start, or", kJ, 1},
             {"there is room to change the plan as things turn out?", kP, 1}),
    Question(kQuestionIndent, {"Would you rather be known as someone"},
             {"with sound common sense who sees things as they are, or", kS, 2},
             {"with a lively imagination who sees what could be?", kN, 2}),
    Question(kQuestionIndent,
             {"When you are among people who do not know each other yet, do you usually"},
             {"introduce yourself to several of them early on, or", kE, 2},
             {"spend most of the time talking with one or two of them?", kI, 2}),
    Question(kQuestionIndent,
             {"If two people asked you to help end a disagreement, would you go mainly by"},
             {"what each of them feels and what each of them needs, or", kF, 2},
             {"a principle that both can accept and that treats them alike?", kT, 2}),
    Question(kQuestionIndent, {"Do you feel most at ease with people who"},
             {"like to talk about ideas and what might happen one day, or", kN, 1},
             {"like to talk about practical matters and what is happening now?", kS, 2}),
    Question(kQuestionIndent,
             {"When you join a new group, such as a class, a club or a team, do the others get "
              "to know what you care about most"},
             {"quickly, because you talk about it freely, or", kE, 1},
             {"gradually, as they spend more time with you?", kI, 1}),
    Question(kQuestionIndent, {"When you have a task to finish by a certain date, do you like to"},
             {"finish it well ahead, with time to spare, or", kJ, 1},
             {"leave room for changes, so you can improve it up to the last day, or", kP, 1},
             {"leave most of it until near the date, when you work best?", kP, 0}),
    Question(kQuestionIndent,
             {"When you feel strongly about something that has happened, do you usually"},
             {"want to talk about it soon, to sort out what you feel, or", kE, 1},
             {"want to think it over on your own first, before you talk about it?", kI, 0}),
    WordPair({"Planned", kJ, 2}, {"Spontaneous", kP, 2}),
    WordPair({"Details", kS, 2}, {"Patterns", kN, 1}),
    WordPair({"Reflective", kI, 2}, {"Outgoing", kE, 2}),
    WordPair({"Thinking", kT, 2}, {"Feeling", kF, 1}),
    WordPair({"Imaginative", kN, 0}, {"Realistic", kS, 2}),
    WordPair({"Analytical", kT, 1}, {"Caring", kF, 1}),
    WordPair({"Considerate", kF, 0}, {"Clear-thinking", kT, 2}),
    WordPair({"Organised", kJ, 2}, {"Flexible", kP, 2}),
    WordPair({"Experience", kS, 2}, {"Insight", kN, 1}),
    WordPair({"Reserved", kI, 1}, {"Sociable", kE, 2}),
    WordPair({"Logical", kT, 1}, {"Supportive", kF, 2}),
    WordPair({"Theory", kN, 0}, {"Practice", kS, 2}),
    WordPair({"Logic", kT, 1}, {"Empathy", kF, 1}),
    WordPair({"Trusting", kF, 1}, {"Questioning", kT, 2}),
    WordPair({"Decisive", kJ, 2}, {"Adaptable", kP, 2}),
    WordPair({"Concrete", kS, 1}, {"Symbolic", kN, 2}),
    WordPair({"Quiet", kI, 1}, {"Lively", kE, 1}),
    WordPair({"Truth", kT, 1}, {"Kindness", kF, 2}),
    WordPair({"Possibilities", kN, 0}, {"Facts", kS, 2}),
    WordPair({"Reasoned", kT, 2}, {"Heartfelt", kF, 0}),
    WordPair({"Harmony", kF, 1}, {"Reasoning", kT, 2}),
    WordPair({"Practical", kS, 1}, {"Inventive", kN, 1}),
    WordPair({"Direct", kT, 2}, {"Diplomatic", kF, 1}),
    WordPair({"Objective", kT, 2}, {"Loyal", kF, 0}),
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
