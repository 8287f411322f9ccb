// SPDX-License-Identifier: MIT
#include "texts/preference_descriptions.h"

namespace zpti {
namespace {

constexpr std::string_view kExtraversion[] = {
    "     E\"s turn to the world around them, to people, things and events; they like",
    "a varied day with plenty going on; think best while talking things over; enjoy",
    "work that keeps them in touch with others, such as sales, teaching, politics or",
    "managing a team; learn a new task by trying it; make contacts easily; may speak",
    "before they have thought a matter through.",
};

constexpr std::string_view kIntroversion[] = {
    "     I\"s turn inward, to thoughts and ideas, and recharge in quiet; they think",
    "a matter through before they speak; can work for hours on one task, in a lab, a",
    "studio or a workshop; prefer to work alone or with one or two others they know",
    "well; put things in writing with care; notice much that they do not mention;",
    "may be slow to share news that others need to hear.",
};

constexpr std::string_view kSensing[] = {
    "     S\"s rely on what their senses and experience tell them; they notice",
    "details and small changes early; judge well what will work in practice; trust",
    "methods that have proved themselves; do well in skilled, precise work, such as",
    "surgery, building, accounting or cooking; are patient with routine where care",
    "matters; remember facts and figures well; plan for what could go wrong; may be",
    "slow to trust an idea that has not yet been tried.",
};

constexpr std::string_view kIntuition[] = {
    "     N\"s are drawn to possibilities and to how things connect; they see links",
    "between ideas that seem unrelated; trust their hunches and then test them;",
    "enjoy new problems more than familiar ones; do well in work that calls for new",
    "solutions, such as design, research, planning or teaching; find a new method",
    "when the old one does not fit; work in bursts of energy rather than at an even",
    "pace; may lose interest once the hard part is solved.",
};

constexpr std::string_view kThinking[] = {
    "     T\"s decide by analysis: they weigh causes and consequences and look for",
    "the answer that logic supports; apply the same rules to everyone; spot the flaw",
    "in a plan early; question a claim until it makes sense; often choose work such",
    "as law, finance, computing or quality control; can give hard news plainly;",
    "explain each choice by its reasons; may forget that people want to be heard as",
    "well as convinced.",
};

constexpr std::string_view kFeeling[] = {
    "    F\"s decide by what matters to them and to the people involved; they notice",
    "how others feel and foresee how a choice will be received; work for harmony in",
    "a group; often choose work such as medicine, teaching, design or settling",
    "disputes; give praise easily and mean it; stand up for what they value; may",
    "find it hard to say something unwelcome.",
};

constexpr std::string_view kJudging[] = {
    "     J\"s like to plan their lives and settle matters; they make a list and work",
    "through it; prefer to decide early and then act; keep their things and their",
    "time in order; finish tasks ahead of time; run a project, a kitchen or a",
    "building site to schedule; like clear agreements about who does what; may",
    "settle a question before everything that matters is known.",
};

constexpr std::string_view kPerceptive[] = {
    "     P\"s prefer to keep their lives flexible and open; they wait to choose",
    "until they have seen the options; switch tasks easily when something urgent",
    "comes up; find a quick way round a sudden problem; enjoy work that changes from",
    "day to day, such as journalism or stage work; may leave tasks open too long.",
};

}  // namespace

constexpr std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions = {
    kExtraversion, kIntroversion, kSensing, kIntuition, kThinking, kFeeling, kJudging, kPerceptive,
};

}  // namespace zpti
