// SPDX-License-Identifier: MIT
#include "texts/type_profiles.h"

namespace zpti {

constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     When a group has something to get done, you soon have a plan, the tasks",
     "shared out and a date beside each one. You judge well what will work, because",
     "you look at the facts and at what has worked before, and you say plainly what",
     "is needed. Administration of every kind suits you. In a hurry to settle things,",
     "you can push on before everyone has been heard."},
    // E S T P
    {"     Relaxed and realistic, you deal with things as they are and cope well when",
     "plans fall apart. You like to find out how a machine works by taking it apart,",
     "and in any game or sport you quickly see what the other side will do next. You",
     "do well in hands-on work that calls for quick, sound judgement, in a workshop,",
     "a kitchen or a clinic. You sometimes act first and check the details later."},
    // E S F J
    {"     People feel at ease around you. You notice who is new or left out,",
     "remember what matters to each person and see early what a group will need. You",
     "work best where people get on well and good work is thanked, and you put real",
     "skill into keeping a team, a class or a family working together. You can judge",
     "a new idea by who put it forward rather than by how good it is."},
    // E S F P
    {"     You bring energy wherever you go and enjoy what each day brings. You see",
     "at once what a person or a situation needs and act on it sensibly: you find the",
     "right person for a job, calm a tense moment or solve the problem on the spot.",
     "You are at home in work among people that calls for quick, practical thinking,",
     "such as sales or tourism. You may drop an earlier plan for a newer one."},
    // E N T J
    {"     You say what you think, decide quickly and are ready to lead. You like to",
     "build an argument step by step and present it to a room full of people. You",
     "think about where a project could be in a few years, and also about the money,",
     "the people and the steps it needs this week, in a business or a school. At",
     "times you are surer of a plan than the facts allow, and you push it too hard."},
    // E N T P
    {"     A problem nobody has solved draws you in. You think fast, find several",
     "ways round an obstacle and enjoy arguing the other side just to test an idea.",
     "You are useful wherever something has to be fixed or improved, from a computer",
     "program to the way a shop is run. New problems interest you more than routine,",
     "and you may leave everyday jobs half done."},
    // E N F J
    {"     You sense how the people in a group are feeling, and you see it as your",
     "job to help each of them do well. People often ask you to lead a class, a team",
     "or a project, because you listen, choose your words with care and then turn a",
     "shared aim into clear, practical steps. You can steer people towards what you",
     "think is best for them."},
    // E N F P
    {"     New ideas excite you, and your excitement spreads. You are good at",
     "changing plans: when rain spoils a trip, you find something better to do, and",
     "when someone needs help, you are quick to offer ideas that work. Teaching,",
     "marketing, reporting and other jobs with variety give you room to grow. You",
     "often begin something new before the last thing is finished."},
    // I S T J
    {"     What you promise gets done, carefully and on time. You take your duties",
     "seriously, check the details and finish what you start, so people can rely on",
     "you. You look ahead, think of what could go wrong and prepare for it early. You",
     "set your own goals and move towards them steadily. When a plan changes at the",
     "last minute, you may hold on to the old one for too long."},
    // I S T P
    {"     Standing a little apart, you watch quietly, take things in and work out",
     "how they fit together. A bicycle, a phone or the rules of a game can hold your",
     "attention for hours. When something goes wrong, you stay calm, see what matters",
     "and act. You look for the simplest way that does the job and put your effort",
     "where it counts. You can be slow to tell people what you think or plan."},
    // I S F J
    {"     Quietly and carefully, you keep things running. You know which details a",
     "job depends on and catch mistakes while they are still small. You are patient",
     "and exact in your work, whether in a lab, an office, a pharmacy or a workshop,",
     "and you stand by those who trust you. You may take on extra tasks rather than",
     "ask for help."},
    // I S F P
    {"     You are fully present in what you are doing, and you notice colour, sound",
     "and texture all around you. You often have a fine skill with your hands or eye,",
     "in cooking, drawing, music or building things. Kind and modest, you help",
     "without drawing attention to yourself, and you would rather find common ground",
     "than argue. In a disagreement you may give way rather than say what you want."},
    // I N T J
    {"     When an idea seems sound to you, you work out where it leads, what it",
     "needs and in what order, and then you carry it through, down to the timetable",
     "and the budget. You think for yourself and test every plan against reasons and",
     "evidence. Planning, research and building software are fields where this",
     "counts. Once you are sure you are right, you may stop listening to other views."},
    // I N T P
    {"     Ideas are your favourite company. You turn a theory over until every part",
     "fits, and you are good at finding the fault in a program, a machine or an",
     "argument. You often say little in a crowd, but when you speak, you are exact.",
     "You may find your place in science, mathematics or computing. Lost in thought,",
     "you may forget appointments and everyday tasks."},
    // I N F J
    {"     You care about the common good, and you turn that care into steady work:",
     "helping a patient, a pupil or a neighbourhood over months and years. You act on",
     "your principles and stay with a cause long after the first excitement has",
     "faded. People confide in you, because you listen closely and answer honestly.",
     "When you have formed a view of a person, you can be slow to change it."},
    // I N F P
    {"     Much of what you love, you keep to yourself: a story you are writing, a",
     "cause you believe in, a friend you would travel far to see. You learn best by",
     "following your own curiosity, and you do careful, skilled work on projects you",
     "have chosen, from a website to a garden. You are loyal to the people and ideals",
     "you hold dear. You may share your plans so late that no one can help."},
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
