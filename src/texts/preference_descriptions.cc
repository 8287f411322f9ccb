// SPDX-License-Identifier: MIT
#include "texts/preference_descriptions.h"

namespace zpti {
namespace {

constexpr std::string_view kExtraversion[] = {
    "     E means a preference for the outer world of people, things and events;",
    "people with it gain energy from company and from a varied day; think best while",
    "talking things over; enjoy work that keeps them in touch with others, such as",
    "sales, politics, nursing or managing a team; learn a new task by trying it;",
    "make contacts easily; may find it hard to keep at a long task alone.",
};

constexpr std::string_view kIntroversion[] = {
    "     I means a preference for the inner world of thoughts and impressions;",
    "people with it recharge in quiet; think a matter through before they speak; can",
    "work for hours on one task, in research, programming, editing or a craft;",
    "prefer to work alone or with one or two others they know well; put things in",
    "writing with care; may be slow to share news that others need to hear.",
};

constexpr std::string_view kSensing[] = {
    "     S means a preference for what the senses and experience show; people with",
    "it notice details and small changes early; judge well what will work in",
    "practice; trust methods that have proved themselves and improve them bit by",
    "bit; do well in skilled, precise work, such as surgery, engineering, accounting",
    "or cooking; are patient with routine where care matters; remember facts and",
    "figures well; may be slow to trust an idea that has not yet been tried.",
};

constexpr std::string_view kIntuition[] = {
    "     N means a preference for possibilities and for how things connect; people",
    "with it see links between ideas that seem unrelated; trust their hunches and",
    "then test them; enjoy new problems more than familiar ones; do well in work",
    "that calls for new solutions, such as design, research or architecture; find a",
    "new method when the old one does not fit; work in bursts of energy rather than",
    "at an even pace; may lose interest before the details are finished.",
};

constexpr std::string_view kThinking[] = {
    "     T means a preference for deciding by analysis: people with it weigh causes",
    "and consequences and look for the answer that logic supports; apply the same",
    "rules to everyone; spot the flaw in a plan early; question a claim until it",
    "makes sense; often choose work such as law, finance, engineering or computing;",
    "can give hard news plainly; explain each choice by its reasons; may forget that",
    "people want to be heard as well as convinced.",
};

constexpr std::string_view kFeeling[] = {
    "    F means a preference for deciding by personal values: people with it weigh",
    "what matters to them and to the people involved; foresee how a choice will be",
    "received; test each choice against values they hold; work for harmony in a",
    "group; often choose work in medicine, psychology, social work or mediation;",
    "give praise easily and mean it; may find it hard to say something unwelcome.",
};

constexpr std::string_view kJudging[] = {
    "     J means a preference for a planned and settled life; people with it make a",
    "list and work through it; decide early and then act; keep their things and",
    "their time in order; finish tasks ahead of time; run a project or a building",
    "site to schedule; like clear agreements about who does what; may settle a",
    "question before everything that matters is known.",
};

constexpr std::string_view kPerceptive[] = {
    "     P means a preference for keeping plans open; people with it choose once",
    "they have seen the options; adapt fast when plans change; spot chances a fixed",
    "plan would miss; find a quick way round a sudden problem; do well in varied",
    "work such as reporting, emergency care or sales; may keep others waiting.",
};

}  // namespace

constexpr std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions = {
    kExtraversion, kIntroversion, kSensing, kIntuition, kThinking, kFeeling, kJudging, kPerceptive,
};

}  // namespace zpti
