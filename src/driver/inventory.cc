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

void BeginPhase(Console& console, Phase phase, ProgressObserver* observer) {
  console.BeginPhase(static_cast<std::uint16_t>(phase));
  if (observer != nullptr) observer->PhaseBegun(phase);
}

void RunPhases(Console& console, PoleTotals& totals, ProgressObserver* observer) {
  BeginPhase(console, Phase::kIntroduction, observer);
  ShowIntroduction(console);
  BeginPhase(console, Phase::kQuestions, observer);
  if (observer != nullptr) {
    AskQuestions(console, totals, [observer](int number) { observer->ItemBegun(number); });
  } else {
    AskQuestions(console, totals);
  }
  BeginPhase(console, Phase::kScoreSummary, observer);
  ShowScoreSummary(console, totals);
  BeginPhase(console, Phase::kTypeProfile, observer);
  ShowTypeProfile(console, totals);
  BeginPhase(console, Phase::kImplications, observer);
  OfferImplications(console, totals);
}

// Enough for the exception that carries a failure report back here.
constexpr std::size_t kFailureReserveSize = std::size_t{16} * 1024;

struct FreeDeleter {
  void operator()(void* memory) const { std::free(memory); }
};

}  // namespace

RunOutcome RunInventory(ByteSource& input, ByteSink& output, ProgressObserver* observer) {
  RunOutcome outcome;
  // All the storage a run needs is taken here, at once, so that a shortage
  // shows before anything else happens rather than part way through. It is
  // taken with malloc because a failed operator new, even the nothrow one,
  // may itself need heap to report the failure.
  const std::unique_ptr<ConsoleStorage, FreeDeleter> storage(
      static_cast<ConsoleStorage*>(std::malloc(sizeof(ConsoleStorage))));
  void* const reserve = std::malloc(kFailureReserveSize);
  if (!storage || reserve == nullptr) {
    std::free(reserve);
    output.Write("Not Enough Memory");
    outcome.end = RunEnd::kNotEnoughMemory;
    return outcome;
  }
  storage->failure_reserve = reserve;
  Console console = OpenConsole(input, output, *storage);
  try {
    RunPhases(console, outcome.totals, observer);
  } catch (const FailureReported& failure) {
    outcome.end = RunEnd::kFailed;
    outcome.error_code = failure.code;
  }
  console.Flush();
  console.ReleaseFailureReserve();
  return outcome;
}

}  // namespace zpti
