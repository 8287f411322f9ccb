// SPDX-License-Identifier: MIT
#include "texts/preference_descriptions.h"

namespace zpti {
namespace {

// Stores one ready-broken paragraph for each pole and gathers them in a table that DescriptionOf
// indexes by the pole's value. The paragraphs differ in length, from four lines to six, so each is
// an array of its own and the table holds spans that carry the line counts. The spans only point
// at these arrays, which last for the whole run, so no text is copied.
constexpr std::string_view kExtraversion[] = {
    "     E means a preference for the outer world of people, things and events, not",
    "a need to be noticed; people with it gain energy from company and a varied day;",
    "think best while talking things over; explain ideas well aloud; make contacts",
    "easily; do well in sales, politics, teaching or managing a team; may find it",
    "hard to keep at a long task alone.",
};

// The letter after the indentation must be the one PoleLetter gives for the pole; the layout test
// compares the two.
constexpr std::string_view kIntroversion[] = {
    "     I means a preference for the inner world of thoughts and impressions, not",
    "shyness; people with it recharge in quiet; think a matter through before they",
    "speak; can work on one task for a long time; put things in writing with care;",
    "do well in research, programming, accounting or leading a specialist team; may",
    "be slow to share news that others need to hear.",
};

// Six lines, one more than the two before it. The count is deduced from the list and reaches the
// reader through the span, but the layout test states it again and has to change with it.
constexpr std::string_view kSensing[] = {
    "     S means a preference for what the senses and experience show, not a lack",
    "of imagination; people with it notice details and small changes; foresee the",
    "practical problems a plan will meet; trust methods that have proved themselves",
    "and improve them step by step; stay careful through long, demanding work; do",
    "well in surgery, engineering, photography, farming or air traffic control; may",
    "be slow to trust an idea that has not yet been tried.",
};

constexpr std::string_view kIntuition[] = {
    "     N means a preference for possibilities and for how things connect, not",
    "guesswork; people with it see links between ideas that seem unrelated; trust a",
    "sudden idea and then test it; enjoy new problems more than familiar ones; turn",
    "an idea into a working plan; do well in design, research, architecture,",
    "teaching or starting a business; may lose interest when only the details are",
    "left.",
};

// The traits are separated by semicolons, and the layout test asks for two or more in each
// description.
constexpr std::string_view kThinking[] = {
    "     T means a preference for deciding by impersonal analysis and logic, not",
    "coldness; people with it weigh causes and consequences; look for the answer",
    "that the reasons support; want principles that hold from case to case; spot the",
    "flaw in a plan or a claim, and say plainly where it lies; do well in law,",
    "medicine, engineering, science or repair work; may forget that people want to",
    "be heard as well as convinced.",
};

// This paragraph is indented by four blanks where the other seven have five. The layout test
// expects the difference, so evening it out would make that test fail.
constexpr std::string_view kFeeling[] = {
    "    F means a preference for deciding by personal values, not a lack of logic;",
    "people with it weigh what matters to them and to the people involved; see early",
    "how a decision will be received; hold to their values when it is costly; look",
    "for a way that all can accept; do well in teaching, design, medicine, law or",
    "social work; may find it hard to say something unwelcome.",
};

// The line breaks are fixed here, so adding a word may mean moving words through all the lines
// below it.
constexpr std::string_view kJudging[] = {
    "     J means a preference for a planned and settled way of living, not a habit",
    "of judging people; people with it plan their time and keep to it; decide early",
    "and act; see ahead what a task will need; finish one job before starting the",
    "next; do well in project management, finance or construction; may settle a",
    "question before all that matters is known.",
};

// The shortest paragraph, with four lines. In a table with rows of equal length it would need
// filler lines, which would show up as empty lines on the screen.
constexpr std::string_view kPerceptive[] = {
    "     P means a preference for keeping plans open, not a lack of discipline;",
    "people with it keep several options ready; use a chance when it comes; see when",
    "a plan should change; solve sudden problems with what is at hand; do well in",
    "journalism, research or emergency work; may choose so late that others wait.",
};

}  // namespace

// The order must be that of the Pole values, E I S N T F J P, because the lookup is a plain index.
// Two entries exchanged would still compile and would show the wrong text.
constexpr std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions = {
    kExtraversion, kIntroversion, kSensing, kIntuition, kThinking, kFeeling, kJudging, kPerceptive,
};

}  // namespace zpti
