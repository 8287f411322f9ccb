// SPDX-License-Identifier: MIT
#include "texts/preference_descriptions.h"

namespace zpti {
namespace {

constexpr std::string_view kExtraversion[] = {
    "     E\"s come alive in the world around them, among people, things and events;",
    "they like a varied day with plenty going on; think best while talking things",
    "over; enjoy work that keeps them in touch with others, such as selling,",
    "teaching, coaching or guiding tours; learn a new task by trying it; make",
    "friends quickly; may start before they have thought it through.",
};

constexpr std::string_view kIntroversion[] = {
    "     I\"s turn inward, to thoughts and ideas, and recharge in quiet; they think",
    "a matter through before they speak; can work for hours on one task, in a lab, a",
    "studio or a workshop; prefer to work alone or with one or two others they know",
    "well; put things in writing with care; notice much that they do not mention;",
    "may keep a good idea to themselves too long.",
};

constexpr std::string_view kSensing[] = {
    "     S\"s rely on what their senses and experience tell them; they notice",
    "details others miss; trust methods that have worked before; like precise,",
    "practical work, such as building, cooking, farming or bookkeeping; learn a",
    "skill properly, step by step; are patient with routine; remember facts and",
    "figures well; prefer instructions that say exactly what is meant; may be slow",
    "to trust an idea that has not yet been tried.",
};

constexpr std::string_view kIntuition[] = {
    "     N\"s look past the facts to what they mean and what they could become; they",
    "see links between things that seem unrelated; trust their hunches; enjoy new",
    "problems more than familiar ones; are drawn to design, research, writing or any",
    "work that calls for fresh ideas; would rather invent a method than follow one;",
    "work in bursts of energy rather than at an even pace; may lose interest once",
    "the puzzle is solved.",
};

constexpr std::string_view kThinking[] = {
    "     T\"s decide by analysis: they weigh causes and consequences and look for",
    "the answer that logic supports; apply the same rules to everyone; spot the flaw",
    "in a plan early; are at home in work that needs clear reasoning, such as",
    "engineering, law, repair work or science; can give hard news plainly; explain",
    "each choice by its reasons; may forget that people want to be heard as well as",
    "convinced.",
};

constexpr std::string_view kFeeling[] = {
    "    F\"s decide by what matters to them and to the people involved; they notice",
    "how others feel; work for harmony in a group; are at their best in work that",
    "helps people or expresses something, such as teaching, care work, counselling",
    "or the arts; give praise easily and mean it; stand up for what they value; may",
    "find it hard to say something unwelcome.",
};

constexpr std::string_view kJudging[] = {
    "     J\"s like to plan their lives and settle matters; they make a list and work",
    "through it; prefer to decide early and then act; keep tools, files or",
    "ingredients in their place; finish tasks ahead of time; run a project, a ward",
    "or a warehouse smoothly; want to know what is expected of them; may decide",
    "before all the facts are in.",
};

constexpr std::string_view kPerceptive[] = {
    "     P\"s prefer to keep their lives flexible and open; they take each day as it",
    "comes; adapt gladly when plans change; gather facts before deciding; enjoy",
    "varied work in the field, on a stage or at a news desk; handle the unexpected",
    "well; may leave some tasks open too long.",
};

}  // namespace

constexpr std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions = {
    kExtraversion, kIntroversion, kSensing, kIntuition, kThinking, kFeeling, kJudging, kPerceptive,
};

}  // namespace zpti
