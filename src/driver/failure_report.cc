#include "driver/failure_report.h"

#include <algorithm>
#include <array>

namespace zpti {
namespace {

constexpr std::size_t kMessageLimit = 255;

// Writes " hhhh": a blank, then `value` as four upper-case hex digits.
void WriteHexWord(Console& console, std::uint16_t value) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  console.WriteChar(' ');
  for (int shift = 12; shift >= 0; shift -= 4) {
    console.WriteChar(kDigits[(value >> shift) & 0xFU]);
  }
}

}  // namespace

void ReportFailure(Console& console, std::string_view message, std::uint16_t code) {
  console.WriteLineEnd();
  console.WriteText("? Error: ");
  console.WriteText(message.substr(0, kMessageLimit));
  console.WriteLineEnd();
  console.WriteText("  Error Code");
  console.WriteNumber(code, 5);
  console.WriteLineEnd();

  // The code position is the phase and the number of the failed read; the
  // other three say where in the input that read stood.
  const ReadPosition position = console.Position();
  console.WriteText("PC =");
  WriteHexWord(console, position.phase);
  console.WriteText(":");
  WriteHexWord(console, position.read);
  console.WriteText("; SS =");
  WriteHexWord(console, position.line);
  console.WriteText(", FP =");
  WriteHexWord(console, position.column);
  console.WriteText(", SP =");
  WriteHexWord(console, position.line_length);
  console.WriteLineEnd();
  console.Flush();
  console.ReleaseFailureReserve();
  throw FailureReported{code};
}

void ReportFileFailure(Console& console, const ConsoleFile& file) {
  std::array<char, kMessageLimit> message{};
  std::size_t length = 0;
  for (const std::string_view piece :
       {ErrorKindText(file.error_kind), std::string_view(" error in file "), file.name}) {
    const std::size_t kept = std::min(piece.size(), message.size() - length);
    std::copy_n(piece.begin(), kept, message.begin() + static_cast<std::ptrdiff_t>(length));
    length += kept;
  }
  ReportFailure(console, std::string_view(message.data(), length), file.error_code);
}

}  // namespace zpti
