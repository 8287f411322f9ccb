// SPDX-License-Identifier: MIT
#include <string_view>
#include <vector>

#include "scorer/scorer.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return zpti::scorer::RunScorer(arguments);
}
