#include "texts/preference_descriptions.h"

namespace zpti {
namespace {

constexpr std::string_view kExtraversion[] = {
    "     E\"s draw their energy from the outer world of people and objects; they",
    "fill a meeting with ideas and come out of it with a list of calls to make;",
    "would rather walk over to a colleague than write an e-mail; sort out a knotty",
    "problem by talking it through aloud; thrive on a varied day in good company;",
    "can speak too soon.",
};

constexpr std::string_view kIntroversion[] = {
    "     I\"s draw their energy from the inner world of thoughts and ideas; they",
    "come to a meeting having read the papers in advance and speak up when they have",
    "something worth saying; prefer a written message to a call, writing it with",
    "care; do their best work alone behind a closed door, in long spells of quiet",
    "concentration; may hold back a sound idea until too late.",
};

constexpr std::string_view kSensing[] = {
    "     S\"s trust known facts and what they can see, hear and count; they bring",
    "the checked figures to a meeting and ask what, exactly, is meant; keep to a",
    "method that has worked before and refine it step by step; read the manual",
    "of a new tool and learn it properly; spot the one wrong number in a budget;",
    "take routine tasks in their stride; may be quick to dismiss a plan still",
    "untried.",
};

constexpr std::string_view kIntuition[] = {
    "     N\"s look beyond facts to possibilities and relationships; they",
    "leave a meeting with four new ideas and a link no one had noticed; sketch",
    "the whole shape of a plan before filling in the parts; try a new tool the day",
    "it appears; are at their best on a problem nobody has solved before; work in",
    "bursts of energy, late into the night; may lose interest once a puzzle is",
    "cracked.",
};

constexpr std::string_view kThinking[] = {
    "     T\"s reach decisions by impersonal analysis and logic; they read a plan",
    "by asking what follows from it and where it would break; weigh options in a",
    "table of gains and losses; explain a choice by its reasons, not by who",
    "wanted it; give a friend the same answer they would give a stranger; remain",
    "calm in a crisis; are relied on to find the flaw in a scheme before it goes",
    "out; may criticise before they praise and forget that logic wins few hearts.",
};

constexpr std::string_view kFeeling[] = {
    "    F\"s reach their decisions by personal values and by what a choice means",
    "for the people it touches; they notice who has said nothing in a meeting and",
    "draw them in; open an e-mail with a kind word; keep a team in harmony;",
    "are the ones colleagues confide in; may put peace first at the cost of",
    "honesty.",
};

constexpr std::string_view kJudging[] = {
    "     J\"s like a planned, decided and orderly way of life; they open each",
    "week with a list and cross off items as they go; want a meeting to end with",
    "a decision, a name and a date; file e-mail in folders and reply the same day;",
    "meet deadlines early; keep projects on track; may settle a point before hearing",
    "every view.",
};

constexpr std::string_view kPerceptive[] = {
    "     P\"s enjoy a flexible and spontaneous way of life; they keep a calendar",
    "with room for whatever turns up; treat a meeting as a chance to explore; alter",
    "course gladly when a better idea arrives late; shine in a sudden crisis;",
    "can rescue a plan that has fallen to pieces; may leave too many threads open.",
};

}  // namespace

constexpr std::array<PreferenceDescription, kPoleCount> kPreferenceDescriptions = {
    kExtraversion, kIntroversion, kSensing, kIntuition, kThinking, kFeeling, kJudging, kPerceptive,
};

}  // namespace zpti
