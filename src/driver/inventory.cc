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

// Keeps what the run's outcome and its failure report need to know, and
// passes every event on to the caller's observer, if there is one.
class RunRecorder final : public ProgressObserver {
 public:
  RunRecorder(RunOutcome& outcome, ProgressObserver* next) : outcome_(outcome), next_(next) {}

  void PhaseBegun(Phase phase) override {
    phase_ = phase;
    if (next_ != nullptr) next_->PhaseBegun(phase);
  }
  void ItemBegun(int number) override {
    if (next_ != nullptr) next_->ItemBegun(number);
  }
  void ItemAnswered(int number, int answer) override {
    outcome_.items_answered = number;
    outcome_.answers[static_cast<std::size_t>(number - 1)] = static_cast<std::uint8_t>(answer);
    if (next_ != nullptr) next_->ItemAnswered(number, answer);
  }
  void ScoresShown(const PoleTotals& totals, TypeIndex type) override {
    outcome_.type = type;
    if (next_ != nullptr) next_->ScoresShown(totals, type);
  }

  // The phase that began last, for the failure report.
  Phase phase() const { return phase_; }

 private:
  RunOutcome& outcome_;
  ProgressObserver* next_;
  Phase phase_ = Phase::kIntroduction;
};

// Runs the five phases in order. A failed read leaves them by ConsoleFailure.
void RunPhases(Console& console, PoleTotals& totals, RunRecorder& recorder) {
  recorder.PhaseBegun(Phase::kIntroduction);
  ShowIntroduction(console);
  recorder.PhaseBegun(Phase::kQuestions);
  AskQuestions(console, totals, &recorder);
  recorder.PhaseBegun(Phase::kScoreSummary);
  ShowScoreSummary(console, totals);
  recorder.ScoresShown(totals, ComputeTypeIndex(totals));
  recorder.PhaseBegun(Phase::kTypeProfile);
  ShowTypeProfile(console, totals);
  recorder.PhaseBegun(Phase::kImplications);
  OfferImplications(console, totals);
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
  RunRecorder recorder(outcome, observer);
  try {
    RunPhases(console, outcome.totals, recorder);
  } catch (const ConsoleFailure& failure) {
    // The one place a failure is handled: the report follows everything
    // written before it, and nothing of the interrupted phase runs again.
    console.Flush();
    ReportFileFailure(output, failure.file,
                      {static_cast<std::uint16_t>(recorder.phase()), console.Position()});
    outcome.end = RunEnd::kFailed;
    outcome.error_code = failure.file.error_code;
  }
  // Leaves the input after the last line taken to whoever reads it next.
  console.Finish();
  return outcome;
}

}  // namespace zpti
