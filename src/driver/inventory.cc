// SPDX-License-Identifier: MIT
#include "driver/inventory.h"

#include <cstdlib>
#include <memory>

#include "console/console.h"
#include "driver/failure_report.h"
#include "scoring/questionnaire.h"
#include "scoring/score_summary.h"
#include "texts/implications.h"
#include "texts/introduction.h"
#include "texts/type_profiles.h"

namespace zpti {
namespace {

// Runs the phases in order, telling `observer` of each phase and item; a
// failed read ends them with the failure report.
void RunPhases(Console& console, ByteSink& output, PoleTotals& totals, ProgressObserver* observer) {
  ItemCallback item_begun;
  if (observer != nullptr) item_begun = [observer](int number) { observer->ItemBegun(number); };
  Phase phase = Phase::kIntroduction;
  const auto begin = [&](Phase next) {
    phase = next;
    if (observer != nullptr) observer->PhaseBegun(next);
  };
  try {
    begin(Phase::kIntroduction);
    ShowIntroduction(console);
    begin(Phase::kQuestions);
    AskQuestions(console, totals, item_begun);
    begin(Phase::kScoreSummary);
    ShowScoreSummary(console, totals);
    begin(Phase::kTypeProfile);
    ShowTypeProfile(console, totals);
    begin(Phase::kImplications);
    OfferImplications(console, totals);
  } catch (const ConsoleFailure& failure) {
    // The report follows everything written before the failure.
    console.Flush();
    ReportFileFailure(output, failure.file,
                      {static_cast<std::uint16_t>(phase), console.Position()});
  }
}

struct FreeDeleter {
  void operator()(void* memory) const { std::free(memory); }
};

}  // namespace

RunOutcome RunInventory(ByteSource& input, ByteSink& output, ProgressObserver* observer) {
  RunOutcome outcome;
  // All the storage a run needs is taken here, at once, so that a shortage
  // shows before anything else happens rather than part way through. It is
  // taken with malloc because a failed operator new, even the nothrow one,
  // may itself need heap to report the failure. The failure report needs no
  // reserve of its own: the C++ runtime sets aside a pool at start-up from
  // which it allocates exceptions when the heap is exhausted, and the edge
  // tests in tests/e2e show a complete report just above the limit.
  const std::unique_ptr<ConsoleStorage, FreeDeleter> storage(
      static_cast<ConsoleStorage*>(std::malloc(sizeof(ConsoleStorage))));
  if (!storage) {
    output.Write("Not Enough Memory");
    outcome.end = RunEnd::kNotEnoughMemory;
    return outcome;
  }
  Console console = OpenConsole(input, output, *storage);
  try {
    RunPhases(console, output, outcome.totals, observer);
  } catch (const FailureReported& failure) {
    outcome.end = RunEnd::kFailed;
    outcome.error_code = failure.code;
  }
  // Leaves the input after the last line taken to whoever reads it next.
  console.Finish();
  return outcome;
}

}  // namespace zpti
