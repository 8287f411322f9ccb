// SPDX-License-Identifier: MIT
#include "texts/type_profiles.h"

namespace zpti {

// Holds the sixteen type profiles and writes the one that the totals select, under a heading with
// its four letters. The row number is the type number from ComputeTypeIndex, so the rows must stay
// in binary order: the first dimension changes slowest, after eight rows, and the last changes
// with every row. I N T P, for example, is 1101 in binary and so row 13, the fourteenth. The
// comments above the rows are not checked by the compiler, so a row moved by mistake would only
// show as a profile under the wrong heading. Each row has five lines, with indentation and line
// breaks stored as they appear on the screen.
constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     When a group has something to get done, at work, at school or in a club,",
     "you take the lead: you divide the tasks and set deadlines. You judge from facts",
     "what will succeed, plan years ahead and build ways of working that last.",
     "Running an office, a building project, a software team or a public service",
     "suits you. Keen to decide, you may cut a discussion short."},
    // E S T P
    {"     Realistic, sociable and quick to act, you take things as they are and stay",
     "steady when something unexpected happens. You learn how a machine, a sport or a",
     "system works by trying it out, and in a game or a deal you judge calmly what",
     "the other side will do. Nursing, policing, surveying and running a business",
     "suit your way of working. At times you act first and check the details later."},
    // E S F J
    {"     You see quickly how a group can work well and organise it: who does what,",
     "and what is missing. You remember the practical details each person and event",
     "needs, judge a plan by how it will work for those involved, and make sure good",
     "work is praised. Health care, management, law and event planning suit you. When",
     "friends or colleagues disagree, you may take sides too soon."},
    // E S F P
    {"     You enjoy people and action, and handle whatever the day brings. You learn",
     "a practical skill quickly by doing it, and you read a situation at once: you",
     "find the right person for a job, calm a tense moment or sort out a problem",
     "before it grows. Emergency medicine, physiotherapy, hospitality and the stage",
     "call for these skills. You may promise more than you have time for."},
    // E N T J
    {"     You say what you think, decide quickly and are ready to lead. You build an",
     "argument step by step and can present it to a full room. You think about where",
     "a project or an organisation should be in a few years, and you organise the",
     "people and the means to get it there, in business, government, law or",
     "education. At times you are more sure of a plan than the facts allow."},
    // E N T P
    {"     A problem nobody has solved interests you more than one with a known",
     "answer. You think fast, find several ways past an obstacle and enjoy arguing",
     "the other side to test an idea. You like improving anything from software to",
     "the way a shop is run, and you do well in research, engineering, consulting or",
     "a skilled trade. You may keep arguing a point when others are ready to decide."},
    // E N F J
    {"     You notice how each person in a group is feeling, see what each could",
     "become and feel responsible for helping them get there. You lead a project, a",
     "team or a club well, because you listen, choose your words with care and turn a",
     "shared aim into clear steps. Teaching, counselling, management and public",
     "service suit you. You may push people towards what you think is best for them."},
    // E N F P
    {"     New ideas excite you, and your excitement spreads to others. You improvise",
     "well: if rain spoils a trip or a plan fails, you soon find something better to",
     "do. You can also tell which ideas are worth the work and will help people, and",
     "get others started on them. Journalism, design, marketing and business all need",
     "this. You may start a new project before the current one is done."},
    // I S T J
    {"     What you promise gets done, carefully and on time. You think a job through",
     "alone before you start, test each step against the facts and see it to the end.",
     "You prepare for what could go wrong and are trusted to run what must not fail,",
     "in accounting, engineering, laboratory science, law or teaching. When a plan",
     "changes late, you may hold on to the old one too long."},
    // I S T P
    {"     You watch from a little distance, take things in and work out how they fit",
     "together. A bicycle, a piece of music or the rules of a game can hold your",
     "attention all afternoon. When something breaks, you see what matters and act",
     "without wasted effort. You do well in computing, surgery, field research or",
     "piloting. You may change how something works without telling those who use it."},
    // I S F J
    {"     You are loyal to the people and the work you have taken on, and give both",
     "your full attention. You like a small team you know well, track the details a",
     "job depends on and see early where a plan will fail in practice, so people rely",
     "on your judgement. You would do well in medicine, pharmacy, engineering or a",
     "craft. You may keep a concern to yourself until it is harder to put right."},
    // I S F P
    {"     You notice colour, sound and the mood of a place, and you decide by what",
     "matters deeply to you. You have a good eye and a steady hand and can tell early",
     "whether a design will work. You like to work in your own quiet way and decide",
     "as you go. Architecture, veterinary work, landscape design and music suit you.",
     "To avoid a quarrel, you may go along with a plan you have doubts about."},
    // I N T J
    {"     You can see how an idea, such as a new business or a better school, could",
     "work. You then plan what it needs and in what order, and organise the work,",
     "leading it if needed, until it is done. You prefer to decide on your own, after",
     "weighing reasons and evidence. This serves you well in research, engineering,",
     "planning or software. You may dismiss a view before you have heard all of it."},
    // I N T P
    {"     You can think about one idea for hours and keep a question open until",
     "every part fits. You are good at finding the error in a program, a machine or",
     "an argument. You often say little in a group but follow every point closely.",
     "Science, mathematics, computing and instrument design are good fields for you.",
     "You may leave a task once its interesting part is solved."},
    // I N F J
    {"     You care about the common good and see where things are heading, and you",
     "put that care into practical work that lasts, in health, education, planning or",
     "a charity. You reflect before you act and stay with a cause after the first",
     "excitement fades. People tell you their worries: you listen closely and answer",
     "honestly. Once you form a view of a person, you can be slow to change it."},
    // I N F P
    {"     Much of what you love, you keep to yourself: something you are making, a",
     "cause you believe in, a friend you would travel far to see. You learn by",
     "following your curiosity, see what a person or a story really means, and do",
     "careful work in writing, design, psychology or software. You stay loyal to",
     "people and ideals. You may put off a task you find dull until it is urgent."},
}};

// Works out the type once and uses that number for both the heading and the profile, so the two
// cannot disagree about who won a dimension. Totals of 5 11, 10 13, 12 8 and 0 17 give type 13,
// the heading "I N T P" and row 13. Totals that are all zero are no special case: every tie goes
// to the first pole, which gives type 0 and E S T J. In a session the output comes after the score
// table and before the offer of the vocational implications, and the session test compares the
// line ends on both sides.
void ShowTypeProfile(Console& console, const PoleTotals& totals) {
  // Four dimensions add one bit each, so the number lies between 0 and 15 and fits the table's
  // sixteen rows; the subscript below has no range check of its own.
  const TypeIndex type = ComputeTypeIndex(totals);
  // The letters are kept in a named variable because the view below only points at them. A view of
  // the temporary that DisplayForm returns would be left dangling if it were stored for a later
  // statement.
  const std::array<char, 7> header = TypeCodeOf(type).DisplayForm();
  // The score table has already ended its last row, so this line end shows as an empty line above
  // the heading.
  console.WriteLineEnd();
  // The length has to be given, as the array has no terminating null: four letters and three
  // blanks make 7.
  console.WriteText(std::string_view(header.data(), header.size()));
  console.WriteLineEnd();
  // The line end before this one closes the heading; this one leaves an empty line under it.
  console.WriteLineEnd();
  // The last profile line also gets a line end, so the offer that follows starts on a fresh line
  // and can begin with its own empty line.
  console.WriteLines(kTypeProfiles[type]);
}

}  // namespace zpti
