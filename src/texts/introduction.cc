#include "texts/introduction.h"

namespace zpti {

constexpr std::array<std::string_view, 17> kIntroduction = {
    "                        Zelvo-Pradun Type Indicator",
    "",
    "",
    "     There are no \"right\" or \"wrong\" answers to the questions in this",
    "questionnaire. Your answers simply show preferences, and every kind of",
    "preference has its own worth. Knowing your own preferences helps you to see",
    "your strengths more clearly and to look for work that suits you. Knowing how",
    "other people like to act and decide can help you to understand them and to",
    "get on with them more smoothly, whether you meet them at work, at home or",
    "in your social life.",
    "",
    "     To choose an answer, type 1, 2 or 3 and then press the Return key.",
    "Do not think for a long time about any one question; your first reaction is",
    "usually the best one. If you are undecided about a question, leave it and",
    "come back to it later. Please answer every item, since this is a shortened",
    "form.  ",
    "",
};

void ShowIntroduction(Console& console) {
  console.WriteLines(kIntroduction);
}

}  // namespace zpti
