// SPDX-License-Identifier: MIT
#include "texts/introduction.h"

namespace zpti {

constexpr std::array<std::string_view, 17> kIntroduction = {
    "                        Zelvo-Pradun Type Indicator",
    "",
    "",
    "     This questionnaire has no \"right\" or \"wrong\" answers. Each item asks which",
    "way of seeing or doing things comes more naturally to you. A preference is not",
    "a skill, and every way has its own value. Knowing your preferences can help you",
    "see your strengths more clearly and choose the work, studies or activities that",
    "suit the way you like to think and act. Knowing that other people prefer other",
    "ways helps as well: their choices make more sense to you, and getting on with",
    "them is easier, at home, at school, at work or among friends.",
    "",
    "     Most items have two choices; two items have three. Type a number and press",
    "Return (Enter). Answer as you usually are, not as you think you should be, and",
    "answer quickly. If you are undecided, come back to it a moment later and choose",
    "what is true more often. Please answer every item: in a short form, each answer",
    "counts.  ",
    "",
};

void ShowIntroduction(Console& console) {
  console.WriteLines(kIntroduction);
}

}  // namespace zpti
