// SPDX-License-Identifier: MIT
#include "driver/failure_report.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zpti {
namespace {

constexpr std::string_view kFileMessageMiddle = " error in file ";

// Room for the longest report: the fixed texts, the message, the code and
// the five hex values.
constexpr std::size_t kLongestMessage =
    kLongestErrorKindText + kFileMessageMiddle.size() + kLongestFileName;
constexpr std::size_t kReportCapacity = 128 + kLongestMessage;

// The report, composed in a fixed buffer and written in one piece.
class ReportText {
 public:
  void Append(std::string_view text) {
    const std::size_t kept = std::min(text.size(), text_.size() - length_);
    std::copy_n(text.begin(), kept, text_.begin() + static_cast<std::ptrdiff_t>(length_));
    length_ += kept;
  }
  void AppendLineEnd() { Append("\r\n"); }
  // `value` in decimal, right-aligned with blanks in a field of `width`.
  void AppendNumber(unsigned value, std::size_t width) {
    std::array<char, 8> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    for (std::size_t blanks = length; blanks < width; ++blanks) Append(" ");
    Append(std::string_view(digits.data(), length));
  }
  // " hhhh": a blank, then `value` as four upper-case hex digits.
  void AppendHexWord(std::uint16_t value) {
    static constexpr std::string_view kDigits = "0123456789ABCDEF";
    Append(" ");
    for (int shift = 12; shift >= 0; shift -= 4) Append(kDigits.substr((value >> shift) & 0xFU, 1));
  }
  std::string_view text() const { return {text_.data(), length_}; }

 private:
  std::array<char, kReportCapacity> text_{};
  std::size_t length_ = 0;
};

}  // namespace

void ReportFailure(ByteSink& output, std::string_view message, std::uint16_t code,
                   const FailurePosition& position) {
  ReportText report;
  report.AppendLineEnd();
  report.Append("? Error: ");
  report.Append(message);
  report.AppendLineEnd();
  report.Append("  Error Code");
  report.AppendNumber(code, 5);
  report.AppendLineEnd();
  // The code position is the phase and the number of the failed read; the
  // other three say where in the input that read stood.
  report.Append("PC =");
  report.AppendHexWord(position.phase);
  report.Append(":");
  report.AppendHexWord(position.input.read);
  report.Append("; SS =");
  report.AppendHexWord(position.input.line);
  report.Append(", FP =");
  report.AppendHexWord(position.input.column);
  report.Append(", SP =");
  report.AppendHexWord(position.input.line_length);
  report.AppendLineEnd();
  output.Write(report.text());
}

void ReportFileFailure(ByteSink& output, const ConsoleFile& file, const FailurePosition& position) {
  std::array<char, kLongestMessage> message{};
  auto* end = message.data();
  for (const std::string_view piece : {ErrorKindText(file.error_kind), kFileMessageMiddle,
                                       file.name.substr(0, kLongestFileName)}) {
    end = std::copy(piece.begin(), piece.end(), end);
  }
  ReportFailure(output,
                std::string_view(message.data(), static_cast<std::size_t>(end - message.data())),
                file.error_code, position);
}

}  // namespace zpti
