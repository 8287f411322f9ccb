// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <cstdint>

#include "console/standard_streams.h"
#include "console/web_stream.h"
#include "driver/inventory.h"
#include "scoring/item_bank.h"
#include "texts/type_profiles.h"

namespace {

// The totals as eight numbers in pole order, as the page takes them.
std::array<std::int16_t, zpti::kPoleCount> InPoleOrder(const zpti::PoleTotals& totals) {
  std::array<std::int16_t, zpti::kPoleCount> points{};
  for (std::size_t pole = 0; pole < zpti::kPoleCount; ++pole) {
    points[pole] = totals[static_cast<zpti::Pole>(pole)];
  }
  return points;
}

// Passes where the run stands on to the page: its progress line and answer
// pad (each item with its number of options), and its result panel.
class PageProgress : public zpti::ProgressObserver {
 public:
  void PhaseBegun(zpti::Phase phase) override { zpti::TellPagePhase(static_cast<int>(phase)); }
  void ItemBegun(int number) override {
    const auto& item = zpti::kItemBank[static_cast<std::size_t>(number - 1)];
    zpti::TellPageItemOptions(number, static_cast<int>(item.Options().size()));
    zpti::TellPageItem(number);
  }
  void ScoresShown(const zpti::PoleTotals& totals, zpti::TypeIndex type) override {
    const auto points = InPoleOrder(totals);
    const auto largest = InPoleOrder(zpti::kLargestTotals);
    zpti::TellPageScores(points, largest, static_cast<int>(type));
    for (const std::string_view line : zpti::kTypeProfiles[type]) zpti::TellPageProfileLine(line);
  }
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
