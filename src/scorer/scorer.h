// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_SCORER_H_
#define ZPTI_SCORER_SCORER_H_

#include <span>
#include <string_view>

namespace zpti::scorer {

// The exit statuses of zpti-score.
inline constexpr int kAllRead = 0;
inline constexpr int kNotAllRead = 1;
inline constexpr int kUsageError = 2;

// Runs zpti-score with `arguments` (without the program's name): scores
// every answer set they name and writes the rows, or the summary, to
// standard output or to the --output file. Messages go to standard error.
// Returns the exit status.
int RunScorer(std::span<const std::string_view> arguments);

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_SCORER_H_
