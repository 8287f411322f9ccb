// SPDX-License-Identifier: MIT
#ifndef ZPTI_DRIVER_INVENTORY_H_
#define ZPTI_DRIVER_INVENTORY_H_

#include <cstdint>

#include "console/byte_stream.h"
#include "scoring/poles.h"

namespace zpti {

// How a run ended.
enum class RunEnd : std::uint8_t {
  // The last phase returned.
  kCompleted,
  // A failure report was written.
  kFailed,
  // "Not Enough Memory" was written and no phase ran.
  kNotEnoughMemory,
};

// What a run left behind, for tests and fuzzers; the program itself ignores it.
struct RunOutcome {
  RunEnd end = RunEnd::kCompleted;
  // The code of the failure report when end is kFailed.
  std::uint16_t error_code = 0;
  // The totals as far as the questionnaire got.
  PoleTotals totals;
};

// The phases in their order, numbered as the failure report shows them.
enum class Phase : std::uint16_t {
  kIntroduction = 1,
  kQuestions,
  kScoreSummary,
  kTypeProfile,
  kImplications,
};

// Told where a run stands, for a display beside the screen such as the web
// page's progress line. The screen itself never depends on it.
class ProgressObserver {
 public:
  virtual ~ProgressObserver() = default;
  // `phase` begins.
  virtual void PhaseBegun(Phase phase) = 0;
  // Item `number` (1 to 50) is about to be written.
  virtual void ItemBegun(int number) = 0;
};

// Runs the whole questionnaire over `input` and `output`: checks its storage,
// opens the console and runs the five phases once each, in order. Every byte
// written has reached `output` when it returns, and `input` has been handed
// back what it delivered after the last line taken. `observer`, if given,
// hears of every phase and item as it begins.
RunOutcome RunInventory(ByteSource& input, ByteSink& output, ProgressObserver* observer = nullptr);

}  // namespace zpti

#endif  // ZPTI_DRIVER_INVENTORY_H_
