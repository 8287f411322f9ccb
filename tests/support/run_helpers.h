// SPDX-License-Identifier: MIT
#ifndef ZPTI_TESTS_SUPPORT_RUN_HELPERS_H_
#define ZPTI_TESTS_SUPPORT_RUN_HELPERS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "driver/inventory.h"

namespace zpti::test {

// What a whole in-process run wrote and how it ended.
struct RunResult {
  std::string output;
  RunOutcome outcome;
  std::size_t write_calls = 0;
  std::size_t read_calls = 0;
};

// Runs the questionnaire on `input`, handed over in pieces of `piece_size`.
RunResult RunSession(std::string_view input, std::size_t piece_size = 4096);

// `answer` as the answer line of every item: "1\n" fifty times for '1'.
std::string SameAnswerScript(char answer);

// Splits `output` at CR LF; a trailing piece without a line end is kept too.
std::vector<std::string> OutputLines(std::string_view output);

// The failure report that a failed read writes, from its leading line end on.
std::string FailureReport(std::string_view message, unsigned code);

}  // namespace zpti::test

#endif  // ZPTI_TESTS_SUPPORT_RUN_HELPERS_H_
