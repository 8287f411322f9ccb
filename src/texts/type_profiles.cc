// SPDX-License-Identifier: MIT
#include "texts/type_profiles.h"

namespace zpti {

constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     When a group has something to get done, you take the lead: you make a",
     "plan, share out the tasks and set a date for each. You judge from facts and",
     "experience what will work, and you plan for the years ahead as well as for this",
     "week. Management, law, finance, engineering and public administration need",
     "these strengths. In a hurry to decide, you may cut a discussion short."},
    // E S T P
    {"     Realistic and quick to act, you take things as they are and stay steady",
     "when plans go wrong. You learn how a machine, a system or a team works by",
     "trying things out, and in a game or a negotiation you soon see what the other",
     "side will do next. Emergency medicine, engineering, business and law need your",
     "sound judgement. You sometimes act first and check the details later."},
    // E S F J
    {"     You see quickly what a group needs and organise it: who does what, what",
     "has been forgotten, who is left out. You judge a plan by how it will work for",
     "real people, hold firm views on how people should be treated, and praise good",
     "work. Medicine, teaching, management, law and human resources value this. When",
     "people you care about disagree, you may take a side too quickly."},
    // E S F P
    {"     You enjoy people and what each day brings. You see at once what a person",
     "or a situation needs and act on it sensibly: you find the right person for a",
     "job, calm a tense moment or settle a problem early. Medicine, teaching, the",
     "police and marketing reward this practical sense. At times you spend on today",
     "the time or money you meant for later."},
    // E N T J
    {"     You say what you think, decide quickly and are ready to lead. You like to",
     "build an argument step by step and present it to a full room. You think about",
     "where a project or an organisation should be in a few years, and you bring",
     "people together to get there, in management, law, medicine or politics. At",
     "times you are more sure of a plan than the facts allow."},
    // E N T P
    {"     A problem nobody has solved interests you more than one with a known",
     "answer. You think fast, find several ways past an obstacle and enjoy arguing",
     "the other side to test an idea. You do well wherever something needs improving,",
     "from a program to how a shop is run, in research, teaching, consulting or your",
     "own business. You may go on arguing after it stops being useful."},
    // E N F J
    {"     You notice how each person in a group is feeling, and you feel responsible",
     "for helping each of them do well. People often ask you to lead a class, a team",
     "or a project, because you listen, choose your words with care and turn a shared",
     "aim into clear, practical steps. Teaching, counselling, law and public service",
     "suit you. You can steer people towards what you think is best for them."},
    // E N F P
    {"     New ideas excite you, and your excitement spreads to others. When a plan",
     "goes wrong, you improvise: if rain spoils a trip, you find something better to",
     "do, and when someone needs help, you quickly offer ideas they can use.",
     "Journalism, marketing, product design and youth work make good use of this. You",
     "often begin something new before the last thing is finished."},
    // I S T J
    {"     What you promise gets done, carefully and on time. You take your",
     "commitments seriously, check the details and see each job through. You look",
     "ahead, prepare for what could go wrong and move steadily towards goals of your",
     "own. You would do well in accounting, law, engineering, medicine or research.",
     "When a plan changes late, you may hold on to the old one too long."},
    // I S T P
    {"     You watch quietly from a little distance, take things in and work out how",
     "they fit together. A bicycle, a phone, a piece of music or the rules of a game",
     "can hold your attention all afternoon. When something goes wrong, you see what",
     "matters and act without wasted effort. Engineering, computing, surgery, nursing",
     "and piloting all use this. You can leave a dull task until it is urgent."},
    // I S F J
    {"     You keep your word, and you notice what the people around you need, often",
     "before they say it. You know which details a job depends on and catch mistakes",
     "while they are small. You stand by your values and by those who count on you,",
     "and you bring care and accuracy to medicine, law, finance, engineering or",
     "research. You may worry about a problem long before it is likely to happen."},
    // I S F P
    {"     You notice colour, sound and texture that others pass by, and you decide",
     "by values you seldom need to explain. You have a sure eye and a steady hand,",
     "and you can tell early whether a design or a plan will work, in architecture,",
     "surgery, veterinary medicine or music. Modest about what you can do, you let",
     "your work speak. To avoid a quarrel, you may agree to a plan you do not like."},
    // I N T J
    {"     When an idea seems sound to you, you work out where it leads, what it",
     "needs and in what order, and you keep going until it is done. You test each",
     "plan against reasons and evidence and are not easily turned aside. Research,",
     "planning, medicine and building software are fields where this counts. You may",
     "dismiss a view before you have heard it out."},
    // I N T P
    {"     You can think about one idea for hours. You turn a theory over until every",
     "part fits, and you are good at finding the error in a program, a machine or an",
     "argument. You often say little in a group, but you follow closely what each",
     "person argues. Science, mathematics, teaching and computing are good fields for",
     "you. You may put off practical tasks while an idea is unfinished."},
    // I N F J
    {"     You care about the common good, and you turn that care into practical work",
     "over many years, in medicine, the law, public health or town planning. You act",
     "on your principles and stay with a cause after the first excitement has gone.",
     "People confide in you, because you listen closely and answer honestly. Once you",
     "have formed a view of a person, you can be slow to change it."},
    // I N F P
    {"     Much of what you love, you keep to yourself: a story you are writing, a",
     "cause you believe in, a friend you would travel far to see. You learn best by",
     "following your curiosity, and you do careful work on projects you choose, in",
     "writing, design, psychology or software. You stay loyal to the people and",
     "ideals you value. You may give less care to a task that stops mattering to you."},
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
