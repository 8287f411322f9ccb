// SPDX-License-Identifier: MIT
#include "texts/type_profiles.h"

namespace zpti {

constexpr std::array<TypeProfile, kTypeCount> kTypeProfiles = {{
    // E S T J
    {"     When a group has something to get done, you soon have a plan, the tasks",
     "shared out and a date beside each one. You judge well what will work, from the",
     "facts and from experience, and you see early how a plan can be improved.",
     "Administration suits you, in a firm, a hospital or a public service. In a hurry",
     "to settle things, you can push on before everyone has been heard."},
    // E S T P
    {"     Relaxed and realistic, you deal with things as they are and stay calm when",
     "plans fall apart. You like to learn how a machine or a system works by trying",
     "it out, and in a game or a match you quickly see what the other side will do",
     "next. Engineering, emergency care, sport and farming all need your quick, sound",
     "judgement. You sometimes act first and check the details later."},
    // E S F J
    {"     People feel at ease around you. You notice who is new or left out,",
     "remember what matters to each person and see early what a group will need. You",
     "work best where people get on and say what went well, and you are skilled at",
     "keeping a team together, in health care, personnel work or hotel management.",
     "When people you care about disagree, you may take a side too quickly."},
    // E S F P
    {"     You bring energy wherever you go and make the most of each day. You see at",
     "once what a person or a situation needs and act on it sensibly: you find the",
     "right person for a job, calm a tense moment or solve a problem on the spot.",
     "Nursing, physiotherapy, event management and sales all reward this practical",
     "sense. You may say yes to so many things that you run short of time."},
    // E N T J
    {"     You say what you think, decide quickly and are ready to lead. You like to",
     "build an argument and present it to a crowded room. You think about where a",
     "project could be in a few years, and also about the money, the people and the",
     "steps it needs this week, which helps in management, law or politics. At times",
     "you are surer of a plan than the facts allow, and you push it too hard."},
    // E N T P
    {"     A problem nobody has solved interests you more than routine work. You",
     "think fast, find several ways round an obstacle and enjoy arguing the other",
     "side just to test an idea. You are useful wherever something has to be fixed or",
     "improved, from a program to the way a shop is run, in consulting, engineering",
     "or a business of your own. You may go on arguing after it stops being useful."},
    // E N F J
    {"     You sense how the people in a group are feeling, and you see it as your",
     "job to help each of them do well. People often ask you to lead a class, a team",
     "or a project, because you listen, choose your words with care and then turn a",
     "shared aim into clear, practical steps. Coaching, counselling and public",
     "service suit you. You can steer people towards what you think is best for them."},
    // E N F P
    {"     New ideas excite you, and your excitement spreads. You are good at",
     "changing plans: when rain spoils a trip, you find something better to do, and",
     "when someone needs help, you are quick to offer ideas that work. Journalism,",
     "advertising, youth work and other jobs with variety make good use of this. You",
     "often begin something new before the last thing is finished."},
    // I S T J
    {"     What you promise gets done, carefully and on time. You take your duties",
     "seriously, check the details and finish what you start. You look ahead and",
     "prepare early for what could go wrong, and you move steadily towards goals of",
     "your own. Accounting, law, engineering and pharmacy value this. When a plan",
     "changes at the last minute, you may hold on to the old one for too long."},
    // I S T P
    {"     Standing a little apart, you watch quietly, take things in and work out",
     "how they fit together. A bicycle, a phone or the rules of a game can hold your",
     "attention for hours. When something goes wrong, you stay calm, see what matters",
     "and act without wasted effort. You may do well in engineering, computing,",
     "flying or surgery. You can put off a dull task until it becomes urgent."},
    // I S F J
    {"     Quietly and carefully, you see a task through. You know which details a",
     "job depends on, catch mistakes while they are small and see early where a plan",
     "will cause trouble for those who must carry it out. You are patient, exact and",
     "loyal, qualities valued in medicine, banking or nursing. You may keep a doubt",
     "about a plan to yourself until it is too late to change."},
    // I S F P
    {"     You are fully present in what you are doing, and you notice colour, sound",
     "and texture that others pass by. Your eye and hand often judge well what works,",
     "in design, crafts, music or caring for animals as a vet. Kind and modest, you",
     "help without drawing attention to yourself. Because you dislike quarrels, you",
     "may give way even when you know you are right."},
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
     "Science, mathematics and computing suit you. You can point out small errors so",
     "often that others stop sharing ideas with you."},
    // I N F J
    {"     You care about the common good, and you turn that care into steady work",
     "for years, in medicine, social work, the law or town planning. You act on your",
     "principles and stay with a cause long after the first excitement has faded.",
     "People confide in you, because you listen closely and answer honestly. When you",
     "have formed a view of a person, you can be slow to change it."},
    // I N F P
    {"     Much of what you love, you keep to yourself: a story you are writing, a",
     "cause you believe in, a friend you would travel far to see. You learn best by",
     "following your curiosity, and do careful, skilled work on projects you choose,",
     "in writing, design, translation or psychology. You are loyal to the people and",
     "ideals you value. Tasks that stop mattering to you may not get your best."},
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
