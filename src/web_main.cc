// SPDX-License-Identifier: MIT
#include "console/standard_streams.h"
#include "console/web_stream.h"
#include "driver/inventory.h"

namespace {

// Passes where the run stands on to the page's progress line.
class PageProgress : public zpti::ProgressObserver {
 public:
  void PhaseBegun(zpti::Phase phase) override { zpti::TellPagePhase(static_cast<int>(phase)); }
  void ItemBegun(int number) override { zpti::TellPageItem(number); }
};

}  // namespace

// The program in the web page: the same run over the page's terminal. The
// page learns how it ended for the note below the terminal; the exit status
// is 0, as at a console.
int main() {
  PageProgress progress;
  const zpti::RunOutcome outcome =
      zpti::RunInventory(zpti::StandardInput(), zpti::StandardOutput(), &progress);
  zpti::TellPageEnd(static_cast<int>(outcome.end), outcome.error_code);
  return 0;
}
