// SPDX-License-Identifier: MIT
#include "scoring/item_bank.h"

namespace zpti {
namespace {

using enum Pole;

// Supplies the fifty items as a compile-time table, with the largest total each pole can reach and
// the heading for the word pairs. Two small builders turn texts, poles and weights into an Item,
// which counts its prompt lines and options by finding which texts are empty. The table is defined
// before the checks and the sum because they read it in constant expressions, so a misplaced item
// or one keyed to two dimensions stops the build. Item has no default constructor, so the table
// needs exactly kItemCount entries.
constexpr std::size_t kQuestionIndent = 4;
// Items 1 and 3 use this indent and the other questions use four blanks. AskQuestionsTest spells
// out both layouts, so a change here must be matched there. WriteItem cuts its indent from a
// string of four blanks, so a value above 4 would still give four.
constexpr std::size_t kNarrowQuestionIndent = 3;

// A prompt given as one string leaves the second array element empty, so PromptLines() returns one
// line. A third option left out has empty text, so Options() returns two. That default option
// still carries pole E and weight 0, and only the shortened span keeps it from being read as an
// answer: on a J-P item it would fail the one-dimension check below.
constexpr Item Question(std::size_t indent, std::array<std::string_view, 2> prompt, Option first,
                        Option second, Option third = {}) {
  return {indent, prompt, {first, second, third}};
}

// The empty prompt is what marks an item as a word pair: it gives PromptLines() no lines, which
// the order check below tests for. The indent of 0 puts the option numbers at the start of the
// line.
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
             {"a skill they will use every day, practised until they are good at it, or", kS, 2},
             {"a new way of looking at a subject, explained until they can use it?", kN, 2}),
    Question(kNarrowQuestionIndent, {"On a free evening, would you rather spend the time"},
             {"with other people, where there is plenty of talk and activity, or", kE, 2},
             {"in a quiet way, with a book, some music or a hobby?", kI, 2}),
    Question(kQuestionIndent, {"Faced with a hard choice, are you in the end guided more by"},
             {"your values and what the choice will mean for the people involved, or", kF, 1},
             {"a logical weighing of the reasons for and against?", kT, 2}),
    Question(kQuestionIndent,
             {"When you do something you have done many times, such as a familiar journey or a",
              "task at home, do you prefer to"},
             {"look for a new way of doing it, to see if it works better, or", kN, 1},
             {"rely on the way that experience has shown to work well?", kS, 1}),
    Question(kQuestionIndent,
             {"When someone you know shares big news about their life, would you rather"},
             {"talk it over with them right away, to share the moment, or", kE, 2},
             {"say a warm word now, and say more once you have had time to think?", kI, 1}),
    Question(kQuestionIndent,
             {"With a list of things to get done over the weekend, would you rather"},
             {"work through it in order, marking each task done, or", kJ, 1},
             {"decide as you go which task makes most sense to do next, or", kP, 1},
             {"use the list as a rough guide, and add or change tasks as you go?", kP, 1}),
    Question(kQuestionIndent,
             {"When you organise something big, such as a party, a trip or a project, do you"},
             {"plan early how it will be done, so that the steps fit together, or", kJ, 1},
             {"work out each step when you reach it, using what you know by then?", kP, 2}),
    Question(kQuestionIndent, {"If you could choose, would you rather have"},
             {"many friends of many kinds, each showing you another side of life, or", kE, 2},
             {"a few friends, each of whom you get to know well?", kI, 1}),
    Question(kQuestionIndent,
             {"Among people who are very good at what they do, do you most admire those who"},
             {"have mastered the proven methods and use them with great skill, or", kS, 1},
             {"have found methods of their own and use them with great skill?", kN, 2}),
    Question(kQuestionIndent,
             {"When you want to meet someone, such as a relative or a friend, do you prefer to"},
             {"agree on a day, a time and a place well in advance, or", kJ, 2},
             {"agree on a rough plan, and settle the details nearer the time?", kP, 1}),
    Question(kQuestionIndent,
             {"When you share a task with others, do you prefer to work with people who are"},
             {"practical and realistic, and know from experience what works, or", kS, 1},
             {"inventive and curious, and keen to try a new approach?", kN, 2}),
    Question(kQuestionIndent,
             {"In a conversation with several people, are you more often the one who"},
             {"joins in early, and helps the conversation get going, or", kE, 1},
             {"listens closely first, and joins in later?", kI, 2}),
    Question(kQuestionIndent, {"If someone praised you, would it please you more to hear that you"},
             {"understand how other people feel and what they need, or", kF, 1},
             {"think clearly and reason things out well?", kT, 2}),
    Question(kQuestionIndent,
             {"When you choose a book, a film or a story for your free time, do you prefer one"},
             {"that is full of ideas and hidden meanings for you to work out, or", kN, 0},
             {"that brings real people and places to life in rich, exact detail?", kS, 1}),
    Question(kQuestionIndent, {"In conversation, do you"},
             {"enjoy talking with all kinds of people, even ones you have just met, or", kE, 2},
             {"enjoy talking most with people you know, and get to know others in time?", kI, 2}),
    Question(kQuestionIndent, {"On a day when you are free to choose, do you prefer to have"},
             {"a clear plan, with set times for the main things, or", kJ, 2},
             {"room to decide what to do as the day goes on?", kP, 2}),
    Question(kQuestionIndent,
             {"When you are invited to something you would like to go to, do you like to"},
             {"give a firm answer soon, so that the matter is settled, or", kJ, 1},
             {"say you hope to come, and give a firm answer nearer the day?", kP, 1}),
    Question(kQuestionIndent,
             {"When you do something together with other people, do you do your best when"},
             {"the plan is agreed at the start and everyone keeps to it, or", kJ, 1},
             {"the plan is left open, so that you can respond to what happens?", kP, 1}),
    Question(kQuestionIndent, {"Would you rather be known as someone"},
             {"with sound common sense who sees things as they are, or", kS, 2},
             {"with a lively imagination who sees what could be?", kN, 2}),
    Question(kQuestionIndent, {"Among people who are meeting for the first time, do you"},
             {"introduce yourself to several of them early on, or", kE, 2},
             {"get to know one or two of them first, and the others later?", kI, 2}),
    Question(kQuestionIndent,
             {"If two people asked you to help end a disagreement, would you go mainly by"},
             {"what each of them feels and needs, and what would help both move on, or", kF, 2},
             {"the reasons on both sides, and an answer both can accept as sound?", kT, 2}),
    Question(kQuestionIndent, {"Do you feel most at ease with people who"},
             {"like to talk about ideas, and what might be possible one day, or", kN, 1},
             {"like to talk about real events and practical things happening now?", kS, 2}),
    Question(kQuestionIndent,
             {"When you meet new people, whether at school, at work or where you live, do they "
              "learn what matters to you"},
             {"quickly, because you talk about it freely, or", kE, 1},
             {"gradually, as they spend more time with you?", kI, 1}),
    Question(kQuestionIndent, {"When you have a task to finish by a certain date, do you like to"},
             {"plan the work and keep to a schedule, so it is done before the date, or", kJ, 1},
             {"keep the work open to changes up to the date, to use what you learn, or", kP, 1},
             {"do most of the work near the date, when the deadline helps you focus?", kP, 0}),
    Question(kQuestionIndent,
             {"When you feel strongly about something that has happened, do you usually"},
             {"want to talk about it soon, because talking helps you sort it out, or", kE, 1},
             {"want to think it over on your own first, and talk about it later?", kI, 0}),
    WordPair({"Planned", kJ, 2}, {"Spontaneous", kP, 2}),
    WordPair({"Hands-on", kS, 2}, {"Theoretical", kN, 1}),
    WordPair({"Reflective", kI, 2}, {"Sociable", kE, 2}),
    WordPair({"Logic", kT, 2}, {"Values", kF, 1}),
    WordPair({"Imaginative", kN, 0}, {"Realistic", kS, 2}),
    WordPair({"Analysis", kT, 1}, {"Empathy", kF, 1}),
    WordPair({"Harmony", kF, 0}, {"Reason", kT, 2}),
    WordPair({"Organised", kJ, 2}, {"Flexible", kP, 2}),
    WordPair({"Practical", kS, 2}, {"Original", kN, 1}),
    WordPair({"Quiet", kI, 1}, {"Outgoing", kE, 2}),
    WordPair({"Direct", kT, 1}, {"Diplomatic", kF, 2}),
    WordPair({"Overview", kN, 0}, {"Details", kS, 2}),
    WordPair({"Fair-minded", kT, 1}, {"Kind-hearted", kF, 1}),
    WordPair({"Compassionate", kF, 1}, {"Objective", kT, 2}),
    WordPair({"Decisive", kJ, 2}, {"Adaptable", kP, 2}),
    WordPair({"Precise", kS, 1}, {"Innovative", kN, 2}),
    WordPair({"Privacy", kI, 1}, {"Gatherings", kE, 1}),
    WordPair({"Unbiased", kT, 1}, {"Considerate", kF, 2}),
    WordPair({"Possibilities", kN, 0}, {"Facts", kS, 2}),
    WordPair({"Rational", kT, 2}, {"Supportive", kF, 0}),
    WordPair({"Heart", kF, 1}, {"Head", kT, 2}),
    WordPair({"Observant", kS, 1}, {"Inventive", kN, 1}),
    WordPair({"Logical", kT, 2}, {"Caring", kF, 1}),
    WordPair({"Clear-headed", kT, 2}, {"Warm-hearted", kF, 0}),
}};

namespace {

// The questions come first and the word pairs follow them without a break,
// so the heading can be written once between the two.
constexpr bool WordPairsFollowQuestions() {
  for (std::size_t index = 0; index < kItemBank.size(); ++index) {
    // Both sides are truth values, so this rejects a pair among the questions as well as a
    // question among the pairs. Index 25, the last question, has a prompt and lies below 26,
    // giving false and false; index 26, the first pair, has none and gives true and true.
    if (kItemBank[index].PromptLines().empty() != (index >= kQuestionCount)) return false;
  }
  return true;
}
// Questions() and WordPairs() split the bank by kQuestionCount alone and never look at the items.
// Adding or removing a question without changing that count would put the heading in the wrong
// place, and this stops the build instead.
static_assert(WordPairsFollowQuestions());

// DimensionOf(item) takes the dimension of the first option, so in effect every later option is
// compared with the first. DimensionOf(pole) halves the pole's value: J is 6 and P is 7, and both
// give dimension 3, while a T option, 4, would give 2 and be refused.
constexpr bool EveryItemKeyedToOneDimension() {
  for (const Item& item : kItemBank) {
    for (const Option& option : item.Options()) {
      if (DimensionOf(option.pole) != DimensionOf(item)) return false;
    }
  }
  return true;
}
// SumOfBestWeights looks only at the two poles of an item's dimension. An option keyed to some
// other pole would score in a run but be missed in that sum, leaving kLargestTotals too small.
static_assert(EveryItemKeyedToOneDimension());

// One option is chosen per item, so an item can give a pole no more than its best single option
// for that pole, not the sum of them. Item 7 has two P options of weight 1 and adds 1 to P. Over
// the eleven J-P items this makes P's largest total 17; adding up every P option would give 18,
// which no run can reach.
constexpr PoleTotals SumOfBestWeights() {
  PoleTotals most;
  for (const Item& item : kItemBank) {
    // Each pole is maximised on its own, so the two results for a dimension come from different
    // sets of answers and cannot both be reached in one run.
    for (const Pole pole : {DimensionOf(item).first, DimensionOf(item).second}) {
      // Starting from zero lets an item whose option for this pole has weight 0 add nothing, as
      // with N on item 15.
      std::int16_t best = 0;
      for (const Option& option : item.Options()) {
        if (option.pole == pole && option.weight > best) best = option.weight;
      }
      // The sum of two 16-bit values is an int, so the cast makes the narrowing explicit. It
      // cannot overflow: fifty items of at most 2 points stay within 100.
      most[pole] = static_cast<std::int16_t>(most[pole] + best);
    }
  }
  return most;
}

}  // namespace

// Worked out from the table by the compiler, so a changed weight carries through without a second
// edit. A constexpr variable at namespace scope would normally be private to its source file; the
// extern declaration in the header, seen first, is what lets other files link to this one, to
// kItemBank and to kWordPairHeading.
constexpr PoleTotals kLargestTotals = SumOfBestWeights();

// Each string is written as a line of its own, and AskQuestions adds the empty line after them.
// The tests measure each line against the layout rules separately, so neither may rely on running
// on into the other.
constexpr std::array<std::string_view, 2> kWordPairHeading = {
    "In each pair, choose the word that fits you better, as you usually are.",
    "Go by what each word means, not by which one sounds nicer."};

}  // namespace zpti
