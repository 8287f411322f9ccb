// SPDX-License-Identifier: MIT
#include "texts/type_profiles.h"

namespace zpti {

constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     When a group has something to get done, at work, at school or in a club,",
     "you take the lead: you make a plan, divide the tasks and set a date for each.",
     "You judge from facts and experience what will work, and you plan for years",
     "ahead as well as this week. You would do well running an office, a building",
     "site or a public service. In a hurry to decide, you may cut a discussion short."},
    // E S T P
    {"     Realistic and quick to act, you take things as they are and stay steady",
     "when something unexpected happens. You learn how a machine, a sport or a system",
     "works by trying it out, and in a game or a bargain you soon see what the other",
     "side will do next. You would do well in a trade, in sales, in emergency work or",
     "running a business. You may act first and check the details later."},
    // E S F J
    {"     You see quickly how a group can work well and organise it: who does what,",
     "and what is missing. You judge a plan by how it will work for people, and hold",
     "firm views on how people should be treated. You praise good work and value",
     "praise in turn. Teaching, health care, management and event planning use these",
     "strengths. When friends disagree, you may take sides too soon."},
    // E S F P
    {"     You enjoy people and whatever the day brings. You read a situation at once",
     "and act on it sensibly: you find the right person for a job, calm a tense",
     "moment or sort out a problem before it grows. Hospitality, sales, nursing,",
     "teaching and the performing arts reward this practical sense. You may use up",
     "today the time or money you had meant to keep for later."},
    // E N T J
    {"     You say what you think, decide quickly and are ready to lead. You build an",
     "argument step by step and can present it to a full room. You think about where",
     "a project or an organisation should be in a few years, and you organise the",
     "people and the means to get it there, in business, government, law or a school.",
     "At times you are more sure of a plan than the facts allow."},
    // E N T P
    {"     A problem nobody has solved interests you more than one with a known",
     "answer. You think fast, find several ways past an obstacle and enjoy arguing",
     "the other side to test an idea. You do well wherever something needs improving,",
     "from a program to the way a shop is run, in research, engineering, consulting",
     "or your own business. You may argue a point long after it has stopped helping."},
    // E N F J
    {"     You notice how each person in a group is feeling, and you feel responsible",
     "for helping each of them do well. You are good at leading a project, a team or",
     "a club, because you listen, choose your words with care and turn a shared aim",
     "into clear, practical steps. Teaching, counselling, human resources and public",
     "service suit you. You may steer people towards what you think is best for them."},
    // E N F P
    {"     New ideas excite you, and your excitement spreads to others. You",
     "improvise: if rain spoils a trip, you find something better to do, and when",
     "someone needs help, you offer ideas they can use. You can tell which ideas will",
     "work and turn them into plans, in teaching, journalism, design or your own",
     "business. You may start a new project before finishing the one you have."},
    // I S T J
    {"     What you promise gets done, carefully and on time. You think a job through",
     "quietly before you start, check the details and see it through. You prepare for",
     "what could go wrong, move steadily towards goals of your own and can be trusted",
     "to run things that must not fail, in accounting, engineering, logistics or law.",
     "When a plan changes late, you may hold on to the old one too long."},
    // I S T P
    {"     You watch quietly from a little distance, take things in and work out how",
     "they fit together. A bicycle, a phone, a piece of music or the rules of a game",
     "can hold your attention all afternoon. When something goes wrong, you see what",
     "matters and act without wasted effort. Mechanics, computing, surgery, farming",
     "and flying need such attention. You may leave a dull task until it is urgent."},
    // I S F J
    {"     You are loyal to the people and the work you have taken on, and give both",
     "your full attention. You work quietly and steadily, know which details a job",
     "depends on and can tell early what a plan will need. You stand by your values",
     "and bring care and accuracy to health care, teaching, libraries, bookkeeping or",
     "a craft. You may worry about a problem long before it arrives."},
    // I S F P
    {"     You notice colour, sound and texture that others pass by, and you decide",
     "by values you hold firmly. You have a sure eye and a steady hand, and you can",
     "tell early whether a design or a plan will work, in architecture, nursing,",
     "animal care, gardening or music. You like to keep your choices open and let",
     "your work speak. To avoid a quarrel, you may agree to a plan you do not like."},
    // I N T J
    {"     When you believe an idea is sound, you work out where it leads, what it",
     "needs and in what order, and you organise the work until it is done, leading it",
     "if needed. You think alone before you decide and test each plan against reasons",
     "and evidence. You would do well in research, engineering, strategy or software.",
     "You may dismiss a view before you have heard all of it."},
    // I N T P
    {"     You can think about one idea for hours. You turn a theory over until every",
     "part fits, and you are good at finding the error in a program, a machine or an",
     "argument. You often say little in a group, but you follow closely what each",
     "person argues. Science, mathematics, computing and philosophy are good fields",
     "for you. You may put off everyday tasks while an idea is unfinished."},
    // I N F J
    {"     You care about the common good, and turn that care into practical work",
     "that lasts, in health, education, town planning or a local cause. You think",
     "quietly before you act, hold to your principles and stay with a cause after the",
     "first excitement fades. People confide in you: you listen closely and answer",
     "honestly. Once you form a view of a person, you may be slow to change it."},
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
