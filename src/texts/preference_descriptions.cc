// SPDX-License-Identifier: MIT
#include "texts/preference_descriptions.h"

namespace zpti {
namespace {

constexpr std::string_view kExtraversion[] = {
    "     E means a preference for the outer world of people, things and events;",
    "people with it gain energy from company and from a varied day; think best while",
    "talking things over; explain things well aloud; make contacts easily; do well",
    "in work such as sales, politics, nursing or managing a team; may find it hard",
    "to keep at a long task alone.",
};

constexpr std::string_view kIntroversion[] = {
    "     I means a preference for the inner world of thoughts and impressions;",
    "people with it recharge in quiet; think a matter through before they speak; can",
    "work long on one task, in research, programming, accounting or a craft; prefer",
    "to work alone or with one or two others they know well; put things in writing",
    "with care; may be slow to share news that others need to hear.",
};

constexpr std::string_view kSensing[] = {
    "     S means a preference for what the senses and experience show; people with",
    "it notice details and small changes; see what is really needed in a situation;",
    "trust methods that have proved themselves and improve them step by step; do",
    "well in skilled, precise work, such as surgery, engineering, accounting or air",
    "traffic control; are patient with routine where care matters; remember facts",
    "and figures well; may be slow to trust an idea that has not yet been tried.",
};

constexpr std::string_view kIntuition[] = {
    "     N means a preference for possibilities and for how things connect; people",
    "with it see links between ideas that seem unrelated; trust their hunches and",
    "then test them; enjoy new problems more than familiar ones; do well in work",
    "that calls for new solutions, such as design, research, architecture or",
    "starting a business; work with great energy when an idea takes hold; may lose",
    "interest before the details are finished.",
};

constexpr std::string_view kThinking[] = {
    "     T means a preference for deciding by impersonal analysis and logic; people",
    "with it weigh causes and consequences; look for the answer that the reasons",
    "support; want a principle that holds in every case; spot the flaw in a plan;",
    "question a claim until it makes sense; give hard news plainly; do well in law,",
    "finance, medicine, teaching or engineering; may forget that people want to be",
    "heard as well as convinced.",
};

constexpr std::string_view kFeeling[] = {
    "    F means a preference for deciding by personal values; people with it weigh",
    "what matters to them and to the people involved; see early where a plan will",
    "lose the support of those it affects; test each choice against values they",
    "hold; work for harmony in a group; do well in medicine, law, design, teaching",
    "or social work; may find it hard to say something unwelcome.",
};

constexpr std::string_view kJudging[] = {
    "     J means a preference for a planned and settled life, not a habit of",
    "judging people; people with it make a list and work through it; decide early",
    "and then act; prefer to finish one task before starting the next; like clear",
    "agreements about who does what; do well in project management, law, finance or",
    "building; may settle a question before everything that matters is known.",
};

constexpr std::string_view kPerceptive[] = {
    "     P means a preference for keeping plans open; people with it try a few ways",
    "before choosing one; change course when news arrives; solve a sudden problem",
    "with what is at hand; do well in research, design, reporting or emergency care;",
    "may wait too long to choose.",
};

}  // namespace

constexpr std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions = {
    kExtraversion, kIntroversion, kSensing, kIntuition, kThinking, kFeeling, kJudging, kPerceptive,
};

}  // namespace zpti
