// SPDX-License-Identifier: MIT
#include "texts/type_profiles.h"

namespace zpti {

constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     When a group has something to get done, you soon have the plan on paper,",
     "the tasks shared out and a date beside each one. You trust methods that have",
     "proved themselves, say plainly what is needed and make sure it happens. Clubs,",
     "schools, shops and local events run well in your hands, and administration",
     "suits you. Not everyone keeps your pace; some people need a looser rein."},
    // E S T P
    {"     You take life as it comes and deal with things as they are, not as they",
     "ought to be. Fixing a jammed lock or a squeaking hinge pleases you more than",
     "reading about how it works, and in any sport you read the game before others",
     "do. Work that keeps you moving and solving real problems suits you far better",
     "than long stretches at a desk."},
    // E S F J
    {"     People feel welcome around you. You notice who is new, who is being left",
     "out and who could use a hand, and you like everyone to pull together. Quarrels",
     "trouble you, and honest thanks can keep you going for days. You shine in work",
     "centred on people, such as teaching, nursing, serving customers or running a",
     "community group. Criticism can sting, even when it is meant kindly."},
    // E S F P
    {"     Wherever you go, the mood tends to lift: you are the one who suggests the",
     "picnic, starts the music and makes a shy guest laugh. You live in the moment",
     "and take a sudden change of plan in your stride. You see at once what someone",
     "needs and help in a practical way, whether that means a spare coat, a hot drink",
     "or an extra pair of hands. Plans for the distant future can feel dull to you."},
    // E N T J
    {"     You see where a venture could be in five years and want to start on it",
     "today. You say what you think, decide quickly and take the lead when others",
     "hesitate. You enjoy building a case step by step and putting it to an audience,",
     "and people often follow your picture of the future. Your confidence is one of",
     "your strengths, though now and then it runs ahead of the facts."},
    // E N T P
    {"     A problem nobody has solved is an invitation to you. You think fast, see",
     "connections others miss and enjoy arguing for the opposite view just to test",
     "it. Friends come to you when they are stuck, knowing you will find a way round.",
     "Routine bores you quickly, and dull jobs tend to drift to the bottom of your", "list."},
    // E N F J
    {"     In any group you quickly sense how people are feeling, and you take",
     "responsibility for how each of them fares. People often ask you to lead,",
     "whether a choir, a sports team or a volunteer project, because you bring them",
     "together with tact rather than pressure. You give so much to others that your",
     "own needs can wait too long."},
    // E N F P
    {"     New ideas excite you, and your excitement spreads. You make things up as",
     "you go along: a trip cut short by rain becomes a day of new games, a wrong turn",
     "a discovery. When someone needs help, you are there at once, full of",
     "suggestions. You may start more projects than you finish, and unfinished ones",
     "tend to pile up."},
    // I S T J
    {"     Your word is good: what you promise gets done, carefully and on time. You",
     "take your duties seriously, check the details and finish what you start, so",
     "people rely on you without a second thought. You set your own goals and move",
     "toward them steadily, whatever the distractions. Sudden changes can irritate",
     "you, though some of them turn out well."},
    // I S T P
    {"     Standing a little apart, you watch, take things in and work out how they",
     "fit together. A broken clock, a new app or a difficult climbing route can hold",
     "your attention for hours. In an emergency you stay cool and do what is needed,",
     "and no more. You see little point in effort that changes nothing, and others",
     "may mistake your calm for lack of interest."},
    // I S F J
    {"     Quietly and without fuss, you keep things running. You remember what each",
     "person likes, notice the small jobs others overlook and finish them with care.",
     "Patient with detail, you are at ease in work such as caring for people, keeping",
     "records or tending a garden, and you stand by those who trust you. Because you",
     "ask for no praise, others may not see how much you do."},
    // I S F P
    {"     The here and now is where you are happiest: light through leaves, the",
     "taste of ripe fruit, a tune you cannot stop humming. Kind and modest, you help",
     "without drawing attention to yourself, and you would rather find common ground",
     "than argue. You may keep your talents hidden, and others can miss how much you",
     "have to offer."},
    // I N T J
    {"     Once an idea has caught you, you work out where it leads, what it needs",
     "and in what order, and then you carry it through. You think for yourself, and",
     "good reasons count for more with you than rank or custom. Doubters rarely slow",
     "you down. You expect a great deal of yourself and may expect the same of", "others."},
    // I N T P
    {"     Ideas are your favourite company. You turn a theory over until every part",
     "fits, and a flaw in the reasoning bothers you until it is mended. You often say",
     "little in a crowd, but when you speak, you are exact. You would rather",
     "understand a thing than use it, and when you are lost in thought you may miss",
     "what is going on around you."},
    // I N F J
    {"     Doing some good in the world matters more to you than simply getting",
     "things done. Once you believe in a cause, you stay with it long after the first",
     "excitement has faded, and you hold to your principles when they are unpopular.",
     "People confide in you, because you listen closely and answer honestly. High",
     "ideals can wear you out, so rest matters too."},
    // I N F P
    {"     Much of what you love, you keep to yourself: a story in progress, a cause",
     "you believe in, a friend you would travel far to see. You learn best by",
     "following your own curiosity, and you do your finest work on projects you have",
     "chosen yourself. You are loyal to the people and ideals you hold dear, though",
     "you may share your plans too late for others to help."},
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
