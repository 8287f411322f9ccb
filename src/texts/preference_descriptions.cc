#include "texts/preference_descriptions.h"

namespace zpti {
namespace {

constexpr std::string_view kExtraversion[] = {
    "     E\"s turn their attention to the outer world of people and things; they",
    "like variety and action; enjoy company and work well in teams; tend to act",
    "quickly, at times without much reflection; are interested in how other people",
    "do their work; do not mind interruptions; like to think out loud; may become",
    "bored by slow jobs.",
};

constexpr std::string_view kIntroversion[] = {
    "     I\"s turn their attention to the inner world of ideas and thought; they",
    "like a quiet place in which to concentrate; tend to think things through before",
    "they act; can stay with one task for a long time without growing tired; are",
    "content to work on their own or with one or two trusted colleagues; may find",
    "phone calls and interruptions tiring; are good listeners.",
};

constexpr std::string_view kSensing[] = {
    "     S\"s rely on what their senses tell them and on known facts; they prefer",
    "established ways of doing things; like to use the skills they have mastered",
    "rather than learn new ones; work steadily, with a realistic notion of how",
    "long a job will take; are patient with routine; seldom make errors of fact;",
    "like precise work; are wary of sudden inspiration; want to see practical",
    "results.",
};

constexpr std::string_view kIntuition[] = {
    "     N\"s look beyond the facts, to possibilities and relationships;",
    "they enjoy solving new problems; dislike doing the same thing repeatedly;",
    "would rather learn a new skill than go on using an old one; work in bursts of",
    "energy, powered by enthusiasm, with quieter periods in between; follow their",
    "hunches; see the whole picture quickly; may become impatient with routine",
    "details.",
};

constexpr std::string_view kThinking[] = {
    "     T\"s make decisions by impersonal analysis and logic; they weigh causes",
    "and effects; are not easily swayed by emotions, their own or anyone else\"s;",
    "may hurt people\"s feelings without realising it; like to put things in",
    "logical order; value fairness and want to be treated fairly themselves; can",
    "take a firm stand or deliver hard news when it is needed; may seem cool and",
    "detached; work best on problems that call for clear and objective reasoning.",
};

constexpr std::string_view kFeeling[] = {
    "    F\"s make choices by personal values and by their effect on people; they",
    "are aware of how others feel and take pleasure in helping them; like to work",
    "where people get along well; are sympathetic and tactful; find it hard",
    "to tell people unpleasant things; like being praised; value warmth and",
    "harmony.",
};

constexpr std::string_view kJudging[] = {
    "     J\"s favour a planned, decided and orderly way of life; they like to",
    "plan their work and then follow the plan; want things settled and finished;",
    "may decide too quickly, before all the facts are in; use lists and schedules;",
    "dislike loose ends; feel content once a job is done; prefer to know their tasks",
    "in advance.",
};

constexpr std::string_view kPerceptive[] = {
    "     P\"s prefer a flexible and spontaneous way of life; they adjust well to",
    "changing situations; like to keep their options open; welcome new information;",
    "may start many projects and find it hard to finish them; tend to put off",
    "unpleasant tasks; stay open to new ideas; may decide only at the last moment.",
};

}  // namespace

constexpr std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions = {
    kExtraversion, kIntroversion, kSensing, kIntuition, kThinking, kFeeling, kJudging, kPerceptive,
};

}  // namespace zpti
