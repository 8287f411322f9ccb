// SPDX-License-Identifier: MIT
#include "texts/introduction.h"

namespace zpti {

constexpr std::array<std::string_view, 17> kIntroduction = {
    "                        Zelvo-Pradun Type Indicator",
    "",
    "",
    "     This questionnaire has no \"right\" or \"wrong\" answers. It asks which of two",
    "natural ways of doing things you prefer, and each way has its own value.",
    "Knowing your preferences can help you see your strengths more clearly and",
    "choose work that suits the way you like to think and act. Knowing that other",
    "people prefer other ways helps as well: their choices make more sense to you,",
    "and getting on with them is easier, whether you share a task, a meal or a",
    "conversation.",
    "",
    "     To answer, type the number of your choice, 1, 2 or 3, and then press the",
    "Return key. Do not think for long about any one question: your first reaction",
    "is usually the most telling. If you are undecided, leave the question and come",
    "back to it later. Please answer every item, since this is a short form of the",
    "questionnaire.  ",
    "",
};

void ShowIntroduction(Console& console) {
  console.WriteLines(kIntroduction);
}

}  // namespace zpti
