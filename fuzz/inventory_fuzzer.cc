// SPDX-License-Identifier: MIT
// Fuzzes a whole run of the questionnaire over arbitrary input bytes and
// checks what every run must leave behind:
// - the output is printable ASCII whose only line ends are CR LF;
// - the run either completes, showing all fifty items, or ends in one
//   failure report of the program's own, which is the last thing written
//   and whose code the outcome repeats;
// - no pole total is negative or above the most its items can give;
// - the same input handed over in small pieces gives the same run.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "driver/inventory.h"
#include "scoring/item_bank.h"
#include "scoring/poles.h"
#include "support/string_stream.h"

namespace zpti {
namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckCharacters(std::string_view output) {
  for (std::size_t i = 0; i < output.size(); ++i) {
    const char c = output[i];
    if (c == '\r') {
      Require(i + 1 < output.size() && output[i + 1] == '\n');
      ++i;
      continue;
    }
    Require(c >= ' ' && c <= '~');
  }
}

// Counts the lines that show an item's first option: blanks, then "1. ".
std::size_t CountFirstOptions(std::string_view output) {
  std::size_t count = 0;
  while (!output.empty()) {
    const std::size_t end = output.find("\r\n");
    std::string_view line = output.substr(0, end);
    const std::size_t text = line.find_first_not_of(' ');
    if (text != std::string_view::npos && line.substr(text).starts_with("1. ")) ++count;
    if (end == std::string_view::npos) break;
    output.remove_prefix(end + 2);
  }
  return count;
}

bool IsHexWord(std::string_view word) {
  if (word.size() != 5 || word[0] != ' ') return false;
  for (const char c : word.substr(1)) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

unsigned HexValue(std::string_view word) {
  unsigned value = 0;
  for (const char c : word.substr(1)) {
    value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return value;
}

// Checks that `output` ends in exactly one failure report, for `code`.
void CheckReport(std::string_view output, std::uint16_t code) {
  static constexpr std::string_view kReportStart = "\r\n? Error: ";
  const std::size_t start = output.rfind(kReportStart);
  Require(start != std::string_view::npos && output.find(kReportStart) == start);
  std::string_view report = output.substr(start + kReportStart.size());

  static constexpr struct {
    std::string_view message;
    std::uint16_t code;
  } kFailures[] = {
      {"Operation error in file USER\r\n  Error Code 1103\r\n", kEndOfInputCode},
      {"Data format error in file USER\r\n  Error Code 1114\r\n", kBadNumberCode},
      {"Data format error in file USER\r\n  Error Code 1117\r\n", kLongTokenCode},
  };
  bool known = false;
  for (const auto& failure : kFailures) {
    if (report.starts_with(failure.message)) {
      Require(failure.code == code);
      report.remove_prefix(failure.message.size());
      known = true;
      break;
    }
  }
  Require(known);

  // "PC = phase: read; SS = line, FP = column, SP = length", then the end.
  static constexpr std::array<std::string_view, 5> kLabels = {"PC =", ":",
                                                              "; SS =", ", FP =", ", SP ="};
  std::array<unsigned, 5> values{};
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    Require(report.starts_with(kLabels[i]));
    report.remove_prefix(kLabels[i].size());
    Require(IsHexWord(report.substr(0, 5)));
    values[i] = HexValue(report.substr(0, 5));
    report.remove_prefix(5);
  }
  Require(report == "\r\n");
  // Only the questions (phase 2) and the dialogue after the profile
  // (phase 5) read input.
  Require(values[0] == 2 || values[0] == 5);
  Require(values[1] >= 1);
  Require(values[3] <= values[4] && values[4] <= kLineLimit);
}

void CheckRun(const RunOutcome& outcome, std::string_view output) {
  CheckCharacters(output);
  for (std::size_t index = 0; index < kPoleCount; ++index) {
    const auto pole = static_cast<Pole>(index);
    Require(outcome.totals[pole] >= 0 && outcome.totals[pole] <= kLargestTotals[pole]);
  }
  const std::size_t items_shown = CountFirstOptions(output);
  switch (outcome.end) {
    case RunEnd::kCompleted:
      Require(items_shown == kItemCount);
      Require(output.find("? Error: ") == std::string_view::npos);
      break;
    case RunEnd::kFailed:
      Require(items_shown >= 1 && items_shown <= kItemCount);
      CheckReport(output, outcome.error_code);
      break;
    case RunEnd::kNotEnoughMemory:
      // The fuzzer's process has the memory a run needs.
      Require(false);
      break;
  }
}

}  // namespace
}  // namespace zpti

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zpti;
  using test::StringSink;
  using test::StringSource;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  StringSource whole(input, kInputChunkSize);
  StringSink output;
  const RunOutcome outcome = RunInventory(whole, output);
  CheckRun(outcome, output.bytes());

  StringSource pieces(input, 1 + size % 13);
  StringSink pieces_output;
  const RunOutcome pieces_outcome = RunInventory(pieces, pieces_output);
  Require(pieces_output.bytes() == output.bytes());
  Require(pieces_outcome.end == outcome.end && pieces_outcome.error_code == outcome.error_code &&
          pieces_outcome.totals == outcome.totals);
  return 0;
}
