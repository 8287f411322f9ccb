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
             {"If friends invited you to spend a Saturday at the coast, would you rather"},
             {"know in advance the beach, the cafe and the train times, or", kJ, 2},
             {"just turn up and let the weather and the mood decide the rest?", kP, 2}),
    Question(kQuestionIndent,
             {"If you ran a volunteer evening class at the library, would you choose one on"},
             {"mending a bike, baking bread or keeping simple accounts, or", kS, 2},
             {"where new ideas come from and how the future might look?", kN, 2}),
    Question(kNarrowQuestionIndent,
             {"At a wedding where you know only the couple, are you likely to be"},
             {"chatting with half the tables before the cake is cut, or", kE, 2},
             {"keeping mostly to your own table and the people beside you?", kI, 2}),
    Question(kQuestionIndent, {"Torn between two job offers, would you in the end be guided by"},
             {"which one felt right and fitted what matters to you, or", kF, 1},
             {"a careful comparison of pay, prospects and the hard facts?", kT, 2}),
    Question(kQuestionIndent,
             {"When it falls to you to cook the usual family dinner or to do the weekly",
              "shopping, are you more inclined to"},
             {"experiment with a method of your own in case it turns out better, or", kN, 1},
             {"follow the way it has always been done, since it clearly works?", kS, 1}),
    Question(kQuestionIndent,
             {"When a friend of yours gets engaged or lands a new job, do you tend to"},
             {"hear the news almost as soon as it happens, or", kE, 2},
             {"find out weeks later, often by chance?", kI, 1}),
    Question(kQuestionIndent,
             {"Having jotted down a few jobs for Saturday on the fridge notepad, would you"},
             {"work down the note in order and enjoy crossing each one off, or", kJ, 1},
             {"dip into it now and then and swap jobs around as you feel like it, or", kP, 1},
             {"find it a bit of a burden and soon forget all about it?", kP, 1}),
    Question(kQuestionIndent,
             {"If a friend asked you to organise a surprise party for her partner, would you"},
             {"draw up the guest list, menu and timings before doing anything else, or", kJ, 1},
             {"get going straight away and sort the details out as they come up?", kP, 2}),
    Question(kQuestionIndent, {"If you threw a party for your birthday, would the guest list be"},
             {"long, with people from work, school, the gym and all over, or", kE, 2},
             {"short, just a handful of people you are really close to?", kI, 1}),
    Question(kQuestionIndent, {"Of two new colleagues, would you think more highly of the one who"},
             {"settles in quickly and works the way the team always has, or", kS, 1},
             {"brings quirky methods of her own, however strange they seem at first?", kN, 2}),
    Question(kQuestionIndent,
             {"When an old friend says she will be back in town next month, do you prefer to"},
             {"put a date and a venue in the diary there and then, or", kJ, 2},
             {"say you will get in touch once she is here and see what suits?", kP, 1}),
    Question(kQuestionIndent,
             {"If you were redoing your kitchen, would you get on better with a builder who is"},
             {"no-nonsense and sticks to what can actually be done, or", kS, 1},
             {"full of bold suggestions you would never have dreamt up?", kN, 2}),
    Question(kQuestionIndent,
             {"Around the table at a family dinner, are you more often the one who"},
             {"keeps the talk flowing and has a story for every topic, or", kE, 1},
             {"mostly listens and speaks up only now and again?", kI, 2}),
    Question(kQuestionIndent,
             {"If colleagues signed a leaving card for you, would you rather it praised you as"},
             {"someone who always made people feel looked after, or", kF, 1},
             {"someone whose thinking was always sharp and sound?", kT, 2}),
    Question(kQuestionIndent,
             {"Choosing a novel for a long train journey, would you go for one that"},
             {"plays with the story and hides layers for you to puzzle over, or", kN, 0},
             {"tells a good story straight, with no hidden meanings?", kS, 1}),
    Question(kQuestionIndent, {"Seated beside a stranger on a badly delayed flight, would you"},
             {"fall into easy chat whoever they turn out to be, or", kE, 2},
             {"run out of things to say unless you happen to share a hobby?", kI, 2}),
    Question(kQuestionIndent,
             {"If your new gym handed you a plan with fixed days and times, would it"},
             {"suit you well and keep you going week after week, or", kJ, 2},
             {"feel like a cage, so that you soon drift away from it?", kP, 2}),
    Question(kQuestionIndent,
             {"When friends start talking about a summer holiday together, do you like to"},
             {"pay the deposit early so that everything is settled, or", kJ, 1},
             {"hold off committing for as long as you can?", kP, 1}),
    Question(kQuestionIndent, {"Hosting friends for dinner, are you at your best when"},
             {"every dish has been planned and shopped for days ahead, or", kJ, 1},
             {"the oven fails or extra guests arrive and you have to improvise?", kP, 1}),
    Question(kQuestionIndent,
             {"At a reunion, would you be happier if old classmates remembered you as"},
             {"the one with good sense who could fix almost anything, or", kS, 2},
             {"the one who kept dreaming up original schemes?", kN, 2}),
    Question(kQuestionIndent,
             {"At a housewarming where the guests know only the host, are you more likely to"},
             {"bring strangers together and get them talking, or", kE, 2},
             {"hang back until the host brings someone over to meet you?", kI, 2}),
    Question(kQuestionIndent,
             {"Asked to settle a quarrel between two neighbours, would you be guided mainly by"},
             {"how each of them will feel about the outcome, or", kF, 2},
             {"what the facts and a clear line of reasoning show?", kT, 2}),
    Question(kQuestionIndent,
             {"On a month-long trip abroad, would you sooner travel with someone who"},
             {"dreams up wild plans and unusual detours, or", kN, 1},
             {"keeps track of tickets, money and the last train home?", kS, 2}),
    Question(kQuestionIndent,
             {"When you join a club or start a new job, do the things that you care about most "
              "tend to come to light"},
             {"almost at once, as you chat about them with anyone, or", kE, 1},
             {"slowly, and only to those who become close to you?", kI, 1}),
    Question(kQuestionIndent,
             {"If you had a tax form due by the end of the month, would you most likely"},
             {"fill it in during the first week and be done with it, or", kJ, 1},
             {"chip away at it whenever a free hour comes along, or", kP, 1},
             {"leave it until the last evening and do it all in one go?", kP, 0}),
    Question(kQuestionIndent, {"If a film at the cinema left you close to tears, would you"},
             {"let your friends see it and talk about it on the way home, or", kE, 1},
             {"keep a straight face and deal with it quietly later?", kI, 0}),
    WordPair({"Timetabled", kJ, 2}, {"Impromptu", kP, 2}),
    WordPair({"Tangible", kS, 2}, {"Conceptual", kN, 1}),
    WordPair({"Reserved", kI, 2}, {"Gregarious", kE, 2}),
    WordPair({"Deduction", kT, 2}, {"Kindness", kF, 1}),
    WordPair({"Inventive", kN, 0}, {"Grounded", kS, 2}),
    WordPair({"Incisive", kT, 1}, {"Tender", kF, 1}),
    WordPair({"Heartfelt", kF, 0}, {"Rational", kT, 2}),
    WordPair({"Orderly", kJ, 2}, {"Go-with-the-flow", kP, 2}),
    WordPair({"Hands-on", kS, 2}, {"Far-seeing", kN, 1}),
    WordPair({"Private", kI, 1}, {"Sociable", kE, 2}),
    WordPair({"Critical", kT, 1}, {"Forgiving", kF, 2}),
    WordPair({"Speculative", kN, 0}, {"Proven", kS, 2}),
    WordPair({"Even-handed", kT, 1}, {"Considerate", kF, 1}),
    WordPair({"Caring", kF, 1}, {"Clear-headed", kT, 2}),
    WordPair({"Decisive", kJ, 2}, {"Open-ended", kP, 2}),
    WordPair({"Matter-of-fact", kS, 1}, {"Symbolic", kN, 2}),
    WordPair({"Inward", kI, 1}, {"Chatty", kE, 1}),
    WordPair({"Questioning", kT, 1}, {"Trusting", kF, 2}),
    WordPair({"Pioneering", kN, 0}, {"Time-honoured", kS, 2}),
    WordPair({"Level-headed", kT, 2}, {"Warm-hearted", kF, 0}),
    WordPair({"Empathy", kF, 1}, {"Reasoning", kT, 2}),
    WordPair({"Down-to-earth", kS, 1}, {"Inspired", kN, 1}),
    WordPair({"Accuracy", kT, 2}, {"Gentleness", kF, 1}),
    WordPair({"Impartial", kT, 2}, {"Affectionate", kF, 0}),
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
    "Below are pairs of words. In each pair, choose the word you like better.",
    "Judge each word by what it means, never by its spelling or its sound."};

}  // namespace zpti
