// SPDX-License-Identifier: MIT
#ifndef ZPTI_DRIVER_INVENTORY_H_
#define ZPTI_DRIVER_INVENTORY_H_

#include <array>
#include <cstdint>
#include <optional>

#include "console/byte_stream.h"
#include "scoring/item_bank.h"
#include "scoring/poles.h"
#include "scoring/questionnaire.h"
#include "scoring/score_summary.h"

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

// What a run left behind, for the scorer, tests and fuzzers; the program
// itself ignores it.
struct RunOutcome {
  RunEnd end = RunEnd::kCompleted;
  // The code of the failure report when end is kFailed.
  std::uint16_t error_code = 0;
  // The totals as far as the questionnaire got.
  PoleTotals totals;
  // How many items took an answer before the run ended.
  int items_answered = 0;
  // The answer each item took, 1 to 3, in item order; 0 for an item not reached.
  std::array<std::uint8_t, kItemCount> answers{};
  // The type, once the score table has been written.
  std::optional<TypeIndex> type;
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
// page's progress line and result. The screen itself never depends on it.
// Each event does nothing unless overridden.
class ProgressObserver : public ItemObserver {
 public:
  // `phase` begins.
  virtual void PhaseBegun(Phase /*phase*/) {}
  void ItemBegun(int /*number*/) override {}
  void ItemAnswered(int /*number*/, int /*answer*/) override {}
  // The score table of `totals` has been written; they give `type`.
  virtual void ScoresShown(const PoleTotals& /*totals*/, TypeIndex /*type*/) {}
};

// Runs the whole questionnaire over `input` and `output`: checks its storage,
// opens the console and runs the five phases once each, in order. Every byte
// written has reached `output` when it returns, and `input` has been handed
// back what it delivered after the last line taken. `observer`, if given,
// hears of every phase and item as it begins, of every answer, and of the
// scores once their table is written.
RunOutcome RunInventory(ByteSource& input, ByteSink& output, ProgressObserver* observer = nullptr);

}  // namespace zpti

#endif  // ZPTI_DRIVER_INVENTORY_H_
