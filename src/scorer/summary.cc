// SPDX-License-Identifier: MIT
#include "scorer/summary.h"

#include <algorithm>
#include <string_view>

namespace zpti::scorer {
namespace {

// Keeps running counts, sums and extremes for the scored sets, then prints them as one table of
// three sections. Each set passes once through Add, which counts its outcome and, if the run gave
// a type, that type and the pole totals. Append changes nothing, so it may be called at any point
// for the figures so far. This array fixes the order of the outcome lines, while the enum values
// index the counters, so a new outcome needs a place here and a larger counter array.
constexpr SetOutcome kOutcomes[] = {SetOutcome::kComplete, SetOutcome::kFailed,
                                    SetOutcome::kUnreadable};

// One line of the table; the fields left out are empty.
std::array<Field, 6> SummaryLine(std::string_view section, std::string name, std::int64_t count) {
  return {Field::Text("section", std::string(section)),
          Field::Text("name", std::move(name)),
          Field::Number("count", count),
          Field::None("mean"),
          Field::None("min"),
          Field::None("max")};
}

}  // namespace

std::string MeanWithTwoDecimals(std::int64_t sum, std::int64_t count) {
  // In hundredths, rounded half up: (200 sum + count) / (2 count), in integers.
  const std::int64_t hundredths = (200 * sum + count) / (2 * count);
  std::string text = std::to_string(hundredths / 100);
  const std::int64_t fraction = hundredths % 100;
  text += '.';
  // Both digits are always written, so 1 / 200 gives (200 + 200) / 400 = 1 hundredth and "0.01",
  // not "0.1".
  text += static_cast<char>('0' + fraction / 10);
  text += static_cast<char>('0' + fraction % 10);
  return text;
}

void Summary::Add(const ScoredSet& set) {
  ++outcomes_[static_cast<std::size_t>(set.outcome)];
  // The outcome is already counted at this point; only sets with a type go on to the figures
  // below.
  if (set.outcome == SetOutcome::kUnreadable || !set.run.type.has_value()) return;
  ++types_[*set.run.type];
  for (std::size_t pole = 0; pole < kPoleCount; ++pole) {
    const std::int16_t total = set.run.totals[static_cast<Pole>(pole)];
    sums_[pole] += total;
    // The first scored set supplies the starting value. Comparing with the initial 0 instead would
    // keep the least total at 0 for good.
    least_[pole] = scored_ == 0 ? total : std::min(least_[pole], total);
    greatest_[pole] = scored_ == 0 ? total : std::max(greatest_[pole], total);
  }
  // Raised only after the loop, since every pole in it must still see 0 for the first set.
  ++scored_;
}

void Summary::Append(Format format, std::string& out) const {
  AppendHeader(format, SummaryLine("", "", 0), out);
  for (const SetOutcome outcome : kOutcomes) {
    AppendLine(format,
               SummaryLine("outcome", std::string(OutcomeName(outcome)),
                           outcomes_[static_cast<std::size_t>(outcome)]),
               out);
  }
  for (std::size_t type = 0; type < kTypeCount; ++type) {
    AppendLine(format, SummaryLine("type", TypeLetters(static_cast<TypeIndex>(type)), types_[type]),
               out);
  }
  for (std::size_t pole = 0; pole < kPoleCount; ++pole) {
    auto line = SummaryLine("pole", std::string(PoleName(static_cast<Pole>(pole))), scored_);
    // Guards the division by the count, and leaves the three figures empty instead of showing a
    // misleading 0.
    if (scored_ > 0) {
      // Built by hand because Field::Number takes an integer. The mean is already text, but its
      // kind must be number so that JSON does not quote it.
      line[3] = {"mean", Field::Kind::kNumber, MeanWithTwoDecimals(sums_[pole], scored_)};
      line[4] = Field::Number("min", least_[pole]);
      line[5] = Field::Number("max", greatest_[pole]);
    }
    AppendLine(format, line, out);
  }
}

}  // namespace zpti::scorer
