#include "texts/type_profiles.h"

namespace zpti {

constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     When the day out needs a date, a budget and a list of who brings what,",
     "you are the one who writes it all down and then makes quite sure it happens.",
     "You trust ways of working that have proven themselves, and offices, rotas,",
     "clubs and committees thrive in your care, but leave a little room for",
     "those who work differently."},
    // E S T P
    {"     On free Saturdays you would rather be out on a bike trail or under a car",
     "bonnet than sitting with a book, and you deal with today before tomorrow.",
     "You believe what you can see and touch, you stay relaxed while others fret,",
     "and a rattling engine or a close game brings out your best. You thrive",
     "in hands-on work, though long meetings may tire you."},
    // E S F J
    {"     You are the friend who remembers birthdays, brings soup if someone",
     "is ill and notices at once when two people at a table are not speaking.",
     "A calm, friendly home or team matters a lot to you, and sincere thanks",
     "keep you going far longer than any reward. A sharp remark may sting more",
     "than was meant, but work that centres on people brings out the best in you."},
    // E S F P
    {"     You are often the first to suggest a picnic, a dance or a trip to the sea,",
     "and the moment you walk in, any quiet room starts to feel like a party.",
     "You enjoy the here and now, and notice small things, like a tired friend or a",
     "guest who knows nobody, and you see at once what practical help to give.",
     "Long-term plans can bore you, so let a diary do the work."},
    // E N T J
    {"     When a project drifts, you are the one who names the goal, hands",
     "out the tasks and fixes a date, and most people are glad someone did.",
     "You like to reason a problem through to its end, and in meetings or",
     "on a stage you make a clear, firm case. Your confidence is a gift, but",
     "sometimes it outruns the facts."},
    // E N T P
    {"     Hand you a puzzle nobody has solved before and your eyes light up.",
     "You gladly take the opposite view at dinner just to see whether it holds up,",
     "and friends call on you whenever they run short of bright ideas.",
     "Routine work, though, can slip to the bottom of your list, so a friend who",
     "keeps track of dull deadlines is priceless."},
    // E N F J
    {"     You usually sense how a room feels before anyone has said a word, and you",
     "take it to heart when a friend is hurt or when a colleague feels left out.",
     "You keep your word, and when a group needs someone to steer it, people",
     "turn to you, and you lead with tact, but remember to look after your", "own needs."},
    // E N F P
    {"     A new idea can keep you talking until midnight, and you are great at",
     "making new plans as you go, so a cancelled train becomes an adventure.",
     "When a friend is in a fix you are at the door before they finish asking,",
     "and your enthusiasm draws others in. You might start more projects than",
     "you finish, so a simple list can help you."},
    // I S T J
    {"     When you promise a task for Friday, it is ready on Thursday and",
     "checked twice. Friends bring you the tax form, the house move, the list",
     "nobody else will write. You like plans with a clear start and end,",
     "and you move toward your own goals a sure step at a time, in any weather.",
     "Do leave room for surprise; not every change is bad."},
    // I S T P
    {"     On a Saturday you may be found with a bike upside down on the lawn,",
     "quietly figuring out what makes it tick. In a crisis, you are the one",
     "who watches for a moment, then repairs the real fault while others",
     "are still talking. You see no sense in taking three steps where one will do.",
     "Now and again, tell others what you are thinking."},
    // I S F J
    {"     You are the friend who recalls birthdays, the name of the new baby,",
     "and how everyone takes their tea. At work, you look after the small details",
     "that keep things ticking over, and you do it without fuss, long after others",
     "have lost interest. Once someone has earned your trust, they keep it for good.",
     "Do say no at times; your own needs matter as well."},
    // I S F P
    {"     You notice the light on a wet road, the smell of fresh bread, and the mood",
     "of a friend who has not yet said a word. A free Saturday might go to",
     "a long walk with no plan, your sketchbook or the garden. When voices rise",
     "you would rather find common ground than win any debate, and you seldom",
     "sing your own praises. Still, say what you feel."},
    // I N T J
    {"     Hand you a knotty project and free rein, and within a week you have",
     "a clear plan for where it is going, why, and in what order. A sound argument",
     "moves you more than a grand title, and you press on after others tire.",
     "When an idea of your own takes hold, you see it built, whoever may doubt it.",
     "You aim high; forgive others small misses."},
    // I N T P
    {"     Ask you a simple question and you may come back an hour later",
     "with three better ones. You turn each theory over and over until every",
     "piece fits, and a flaw in an argument nags at you like a stone in a shoe.",
     "In a group you may say little, but when you speak, your point is exact.",
     "Do look up and join in at times."},
    // I N F J
    {"     You tend to ask not only whether a plan will work but whom it will help,",
     "and you stick with a worthy cause long after the first thrill has faded.",
     "Friends bring you their worries because you listen with care and answer",
     "honestly, and you will not bend your principles to suit the crowd. Rest",
     "sometimes; the world can wait."},
    // I N F P
    {"     Few people know the whole list of what you love: a half-written story,",
     "a cause you quietly believe in, an old friend you would cross the country for.",
     "You learn by chasing your curiosity down side roads, and you do your",
     "best work on something that you have chosen for yourself. If your dream",
     "stalls, share it with a friend; people may be glad to help."},
}};

void ShowTypeProfile(Console& console, const PoleTotals& totals) {
  const TypeIndex type = ComputeTypeIndex(totals);
  const std::array<char, 7> header = TypeCodeOf(type).DisplayForm();
  console.WriteLineEnd();
  console.WriteText(std::string_view(header.data(), header.size()));
  console.WriteLineEnd();
  console.WriteLineEnd();
  console.WriteLines(kTypeProfiles[type]);
}

}  // namespace zpti
