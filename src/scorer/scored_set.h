// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_SCORED_SET_H_
#define ZPTI_SCORER_SCORED_SET_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "console/byte_stream.h"
#include "driver/inventory.h"

namespace zpti::scorer {

// How the scoring of one answer set ended.
enum class SetOutcome : std::uint8_t {
  // The run went through its last phase.
  kComplete,
  // The run ended with a failure report.
  kFailed,
  // The answer set could not be read, or not to its end.
  kUnreadable,
};

// The name of `outcome` in the rows: complete, failed or unreadable.
std::string_view OutcomeName(SetOutcome outcome);

// One answer set and its result.
struct ScoredSet {
  // The identifier: the path as given, or "-" for standard input.
  std::string file;
  SetOutcome outcome = SetOutcome::kUnreadable;
  // The run's outcome; meaningful unless the set is unreadable.
  RunOutcome run;
};

// Runs the questionnaire over `input` exactly as zpti does, with its screens
// written to nowhere, and returns how the run ended.
RunOutcome RunDiscarded(ByteSource& input);

// The letter of `pole` as a column name, such as "E".
std::string_view PoleName(Pole pole);

// The four letters of `type`, such as "ESTJ".
std::string TypeLetters(TypeIndex type);

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_SCORED_SET_H_
