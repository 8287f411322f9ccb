#include "driver/inventory.h"

#include <memory>
#include <new>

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

}  // namespace

RunOutcome RunInventory(ByteSource& input, ByteSink& output) {
  RunOutcome outcome;
  // All the storage a run needs is taken here, at once, so that a shortage
  // shows before anything else happens rather than part way through.
  const std::unique_ptr<ConsoleStorage> storage(new (std::nothrow) ConsoleStorage);
  if (!storage) {
    output.Write("Not Enough Memory");
    outcome.end = RunEnd::kNotEnoughMemory;
    return outcome;
  }
  Console console = OpenConsole(input, output, *storage);
  try {
    RunPhases(console, outcome.totals);
  } catch (const FailureReported& failure) {
    outcome.end = RunEnd::kFailed;
    outcome.error_code = failure.code;
  }
  console.Flush();
  return outcome;
}

}  // namespace zpti
