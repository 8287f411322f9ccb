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

void RunPhases(Console& console, PoleTotals& totals) {
  console.BeginPhase(static_cast<std::uint16_t>(Phase::kIntroduction));
  ShowIntroduction(console);
  console.BeginPhase(static_cast<std::uint16_t>(Phase::kQuestions));
  AskQuestions(console, totals);
  console.BeginPhase(static_cast<std::uint16_t>(Phase::kScoreSummary));
  ShowScoreSummary(console, totals);
  console.BeginPhase(static_cast<std::uint16_t>(Phase::kTypeProfile));
  ShowTypeProfile(console, totals);
  console.BeginPhase(static_cast<std::uint16_t>(Phase::kImplications));
  OfferImplications(console, totals);
}

// Enough for the exception that carries a failure report back here.
constexpr std::size_t kFailureReserveSize = std::size_t{16} * 1024;

struct FreeDeleter {
  void operator()(void* memory) const { std::free(memory); }
};

}  // namespace

RunOutcome RunInventory(ByteSource& input, ByteSink& output) {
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
    RunPhases(console, outcome.totals);
  } catch (const FailureReported& failure) {
    outcome.end = RunEnd::kFailed;
    outcome.error_code = failure.code;
  }
  console.Flush();
  console.ReleaseFailureReserve();
  return outcome;
}

}  // namespace zpti
