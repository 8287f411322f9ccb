// SPDX-License-Identifier: MIT
#include "texts/introduction.h"

namespace zpti {

// Holds the opening screen as a table of finished lines and writes it in one call. Line breaks,
// indentation and empty lines are all part of the data, so a change of wording means breaking the
// paragraph again by hand. The size is fixed at 17: an extra line would not compile, but a missing
// one would silently leave an empty line at the end.
constexpr std::array<std::string_view, 17> kIntroduction = {
    "                        Zelvo-Pradun Type Indicator",
    "",
    "",
    "     This questionnaire has no \"right\" or \"wrong\" answers. Each item asks which",
    "way of seeing or doing things comes more naturally to you. A preference is not",
    "a measure of ability, and every way has its own value. Knowing your preferences",
    "may help you see which strengths to build on and choose the work, studies or",
    "activities that suit how you like to think and act. Knowing that others prefer",
    "other ways helps as well: their choices make more sense, and getting on with",
    "them is easier, at home, at school, at work or among friends.",
    "",
    "     Most items have two choices; two items have three. Type a number and press",
    "Return. Go with your first answer, for how you usually are, not how you think",
    "you should be. If unsure, pause, come back to it and choose what is true more",
    "often. The questionnaire is short: please answer every item, as each of them",
    "counts.  ",
    "",
};

// The spacing comes from the empty entries of the table, so no line ends are added here.
void ShowIntroduction(Console& console) {
  console.WriteLines(kIntroduction);
}

}  // namespace zpti
