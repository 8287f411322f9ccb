// SPDX-License-Identifier: MIT
// Fuzzes number-token conversion and console reading.
//
// Input: up to 16 bytes naming the reads to make in turn, a '|', then the
// console's input. 'n' names a number read over the widest range, 'a' one
// over 1..3 (as an answer would be), 'c' a character read, and any other
// byte one of the three by its value; the names repeat until a read fails.
// Without a '|' among the first 17 bytes, or with one at the very start,
// every read is a number read and all of it is console input.
//
// Every token the input holds is converted and compared with an
// independent reading of the number form. The reads run three times, with
// the input handed over whole, a byte at a time and in pieces of a size the
// input selects; all three must give the same results, which must obey the
// console's contract.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/number_token.h"
#include "support/string_stream.h"

namespace zpti {
namespace {

using test::StringSink;
using test::StringSource;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

constexpr std::size_t kMaxReadNames = 16;
constexpr std::int16_t kWidestLow = -32767;
constexpr std::int16_t kWidestHigh = 32767;
constexpr std::int16_t kAnswerLow = 1;
constexpr std::int16_t kAnswerHigh = 3;

bool IsTokenChar(char c) {
  return c == '#' || c == '+' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

int DigitOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

// The number form read a second way: split at the radix mark first, and
// keep magnitudes in 64 bits, saturating far beyond any 16-bit value.
std::optional<std::int64_t> ReferenceValue(std::string_view token) {
  constexpr std::int64_t kSaturation = std::int64_t{1} << 40;
  if (token.empty()) return std::nullopt;
  const bool negative = token.front() == '-';
  if (token.front() == '+' || token.front() == '-') token.remove_prefix(1);
  std::int64_t radix = 10;
  const std::size_t mark = token.find('#');
  if (mark != std::string_view::npos) {
    if (token.find('#', mark + 1) != std::string_view::npos) return std::nullopt;
    std::int64_t prefix = 0;
    for (const char c : token.substr(0, mark)) {
      if (c < '0' || c > '9') return std::nullopt;
      prefix = std::min(prefix * 10 + (c - '0'), kSaturation);
    }
    if (prefix > 36) return std::nullopt;
    radix = prefix == 0 ? 16 : prefix;
    token.remove_prefix(mark + 1);
  }
  std::int64_t magnitude = 0;
  for (const char c : token) {
    const int digit = DigitOf(c);
    if (digit < 0 || digit >= radix) return std::nullopt;
    magnitude = std::min(magnitude * radix + digit, kSaturation);
  }
  return negative ? -magnitude : magnitude;
}

void CheckConversion(std::string_view token) {
  static constexpr std::array<std::array<std::int16_t, 2>, 6> kBounds = {{
      {kWidestLow, kWidestHigh},
      {kAnswerLow, kAnswerHigh},
      {-32768, 32767},
      {0, 0},
      {-1, 1},
      {5, -5},
  }};
  const std::optional<std::int64_t> reference = ReferenceValue(token);
  for (const auto& [low, high] : kBounds) {
    const std::optional<std::int16_t> value = ConvertNumberToken(token, low, high);
    const bool expected = reference && *reference >= low && *reference <= high;
    Require(value.has_value() == expected);
    if (value) Require(*value == *reference);
  }
}

// Converts the whole input, if short, and every run of token characters in
// it, which is what the console would hand over.
void CheckConversions(std::string_view input) {
  if (input.size() <= 64) CheckConversion(input);
  std::size_t start = 0;
  while (start < input.size()) {
    while (start < input.size() && !IsTokenChar(input[start])) ++start;
    std::size_t end = start;
    while (end < input.size() && IsTokenChar(input[end])) ++end;
    if (end > start) CheckConversion(input.substr(start, end - start));
    start = end;
  }
}

enum class ReadKind : std::uint8_t { kWidestNumber, kChar, kAnswer };

ReadKind KindNamed(char name) {
  switch (name) {
    case 'n':
      return ReadKind::kWidestNumber;
    case 'a':
      return ReadKind::kAnswer;
    case 'c':
      return ReadKind::kChar;
    default:
      return static_cast<ReadKind>(static_cast<unsigned char>(name) % 3);
  }
}

// What one pass of reads produced.
struct Trace {
  std::vector<int> results;
  std::uint16_t failure_code = 0;
  ReadPosition position;
};

Trace RunReads(std::string_view input, std::size_t piece_size, const std::vector<ReadKind>& kinds,
               ConsoleStorage& storage) {
  StringSource source(input, piece_size);
  StringSink sink;
  Console console = OpenConsole(source, sink, storage);
  Trace trace;
  // Every read that returns consumes a character or a line end, so the run
  // must fail within this many reads.
  const std::size_t read_limit = 2 * input.size() + 4;
  try {
    for (std::size_t read = 0;; ++read) {
      Require(read <= read_limit);
      switch (kinds[read % kinds.size()]) {
        case ReadKind::kWidestNumber: {
          const std::int16_t value = console.ReadNumber(kWidestLow, kWidestHigh);
          Require(value >= kWidestLow && value <= kWidestHigh);
          trace.results.push_back(value);
          break;
        }
        case ReadKind::kAnswer: {
          const std::int16_t value = console.ReadNumber(kAnswerLow, kAnswerHigh);
          Require(value >= kAnswerLow && value <= kAnswerHigh);
          trace.results.push_back(value);
          break;
        }
        case ReadKind::kChar: {
          const char c = console.ReadChar();
          // Line ends read as blanks and the end-of-input byte never shows.
          Require(c != '\n' && c != '\x1a');
          trace.results.push_back(static_cast<unsigned char>(c) + 0x10000);
          break;
        }
      }
      // Nothing is written while reads succeed.
      Require(sink.bytes().empty());
    }
  } catch (const ConsoleFailure& failure) {
    trace.failure_code = failure.file.error_code;
    // The end of input is an operation failure, everything else bad data.
    Require(failure.file.error_kind == (failure.file.error_code == kEndOfInputCode
                                            ? ErrorKind::kOperation
                                            : ErrorKind::kDataFormat));
  }
  trace.position = console.Position();

  Require(trace.failure_code == kEndOfInputCode || trace.failure_code == kBadNumberCode ||
          trace.failure_code == kLongTokenCode);
  Require(trace.position.column <= trace.position.line_length);
  Require(trace.position.line_length <= kLineLimit);
  // Each read, the failing one too, is counted once.
  Require(trace.position.read == static_cast<std::uint16_t>(trace.results.size() + 1));
  // A failed read writes nothing of its own: the report is the driver's.
  Require(sink.bytes().empty());
  return trace;
}

bool SameTrace(const Trace& a, const Trace& b) {
  return a.results == b.results && a.failure_code == b.failure_code &&
         a.position.read == b.position.read && a.position.line == b.position.line &&
         a.position.column == b.position.column && a.position.line_length == b.position.line_length;
}

}  // namespace
}  // namespace zpti

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zpti;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<ReadKind> kinds;
  std::string_view input = bytes;
  const std::size_t bar = bytes.substr(0, kMaxReadNames + 1).find('|');
  if (bar != std::string_view::npos && bar > 0) {
    for (const char name : bytes.substr(0, bar)) kinds.push_back(KindNamed(name));
    input.remove_prefix(bar + 1);
  } else {
    kinds.push_back(ReadKind::kWidestNumber);
  }

  CheckConversions(input);

  // Made once: it is large, and its contents do not matter between runs.
  static const auto kStorage = std::make_unique<ConsoleStorage>();
  const Trace whole = RunReads(input, kInputChunkSize, kinds, *kStorage);
  Require(SameTrace(whole, RunReads(input, 1, kinds, *kStorage)));
  Require(SameTrace(whole, RunReads(input, 2 + size % 127, kinds, *kStorage)));
  return 0;
}
