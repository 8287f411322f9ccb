// SPDX-License-Identifier: MIT
#include "console/console.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "console/number_token.h"

namespace zpti {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

bool IsTokenChar(char c) {
  return c == '#' || c == '+' || c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
         (c >= 'a' && c <= 'z');
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\f';
}

}  // namespace

Console::Console(ByteSource& source, ByteSink& sink, ConsoleStorage& storage)
    : source_(source), sink_(sink), storage_(storage) {}

Console OpenConsole(ByteSource& source, ByteSink& sink, ConsoleStorage& storage) {
  return Console(source, sink, storage);
}

void Console::WriteText(std::string_view text) {
  auto& buffer = storage_.output;
  if (text.size() > buffer.size() - output_length_) {
    Flush();
    if (text.size() > buffer.size()) {
      sink_.Write(text);
      return;
    }
  }
  std::copy(text.begin(), text.end(), buffer.begin() + static_cast<std::ptrdiff_t>(output_length_));
  output_length_ += text.size();
}

void Console::WriteChar(char c) {
  WriteText(std::string_view(&c, 1));
}

void Console::WriteNumber(int value, int width) {
  std::array<char, 16> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  const auto length = static_cast<int>(end - digits.data());
  for (int blanks = width - length; blanks > 0; --blanks) WriteChar(' ');
  WriteText(std::string_view(digits.data(), static_cast<std::size_t>(length)));
}

void Console::WriteLineEnd() {
  WriteText("\r\n");
}

void Console::WriteLines(std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    WriteText(line);
    WriteLineEnd();
  }
}

void Console::Flush() {
  if (output_length_ == 0) return;
  sink_.Write(std::string_view(storage_.output.data(), output_length_));
  output_length_ = 0;
}

void Console::Finish() {
  Flush();
  // A line is always taken up to its line feed, so what is left of the
  // chunk is exactly the input after the last line taken. It is handed back
  // by its count, and the chunk is free to serve as scratch.
  source_.Unread(chunk_length_ - chunk_position_, storage_.input_chunk);
  chunk_position_ = chunk_length_;
  source_ended_ = true;
}

ReadPosition Console::Position() const {
  return {reads_, lines_, static_cast<std::uint16_t>(line_position_),
          static_cast<std::uint16_t>(line_length_)};
}

void Console::KeepInLine(std::string_view bytes) {
  const std::size_t kept = std::min(kLineLimit - line_length_, bytes.size());
  std::copy_n(bytes.begin(), kept, line_.begin() + static_cast<std::ptrdiff_t>(line_length_));
  line_length_ += kept;
}

void Console::AppendToLine(std::string_view bytes) {
  if (bytes.empty()) return;
  if (carriage_return_held_) {
    carriage_return_held_ = false;
    KeepInLine(std::string_view(&kCarriageReturn, 1));
  }
  if (bytes.back() == kCarriageReturn) {
    carriage_return_held_ = true;
    bytes.remove_suffix(1);
  }
  KeepInLine(bytes);
}

bool Console::ReadConsoleLine() {
  line_length_ = 0;
  line_position_ = 0;
  line_used_up_ = false;
  carriage_return_held_ = false;
  bool took_any = false;
  while (true) {
    if (chunk_position_ == chunk_length_) {
      if (!source_ended_) {
        // Whatever the user should see before typing must be out first.
        Flush();
        chunk_length_ = source_.Read(storage_.input_chunk);
        chunk_position_ = 0;
        source_ended_ = chunk_length_ == 0;
        if (!source_ended_) echo_ = source_.Echo();
      }
      if (source_ended_) break;
    }
    const char* begin = storage_.input_chunk.data() + chunk_position_;
    const std::size_t available = chunk_length_ - chunk_position_;
    const auto* line_feed = static_cast<const char*>(std::memchr(begin, kLineFeed, available));
    const std::size_t taken =
        line_feed != nullptr ? static_cast<std::size_t>(line_feed - begin) : available;
    AppendToLine(std::string_view(begin, taken));
    took_any = took_any || taken > 0;
    chunk_position_ += taken;
    if (line_feed != nullptr) {
      ++chunk_position_;
      carriage_return_held_ = false;  // It stood right before the line feed.
      ++lines_;
      EndTypedLine(true);
      return true;
    }
  }
  if (took_any) {
    // A last line without a line feed still counts as a line.
    if (carriage_return_held_) KeepInLine(std::string_view(&kCarriageReturn, 1));
    carriage_return_held_ = false;
    ++lines_;
    EndTypedLine(false);
    return true;
  }
  return false;
}

void Console::EndTypedLine(bool ended_by_line_feed) {
  // A terminal that echoes the line feed of Enter has moved to the next line
  // itself. A line ended otherwise (by Ctrl-D at a Unix terminal), or typed
  // without echo, leaves the screen where typing stopped; the line feed is
  // written as the terminal would have echoed it, and the terminal's output
  // processing makes of it what it makes of that echo.
  // Input that was not typed is on no screen, and nothing is written for it.
  if (echo_ == LineEcho::kNotTyped) return;
  if (echo_ == LineEcho::kLineFeedHidden || !ended_by_line_feed) WriteChar(kLineFeed);
}

char Console::Fetch() {
  if (end_pending_) {
    end_pending_ = false;
    at_end_ = true;
  }
  if (at_end_) return ' ';
  if (line_used_up_ && !ReadConsoleLine()) {
    // The physical end of input acts as an end-of-input character at the
    // start of a line.
    at_end_ = true;
    return ' ';
  }
  if (line_position_ == line_length_) {
    line_used_up_ = true;
    return ' ';
  }
  const char c = line_[line_position_];
  if (c == kEndOfInputChar) {
    // When characters before it on this line have been delivered already,
    // their line still ends first, and the end waits for the next fetch.
    if (line_position_ == 0) {
      at_end_ = true;
    } else {
      end_pending_ = true;
    }
    return ' ';
  }
  ++line_position_;
  return c;
}

void Console::BeginRead() {
  ++reads_;
  if (!look_ahead_full_) {
    look_ahead_ = Fetch();
    look_ahead_full_ = true;
  }
  if (at_end_) Fail(ErrorKind::kOperation, kEndOfInputCode);
}

char Console::ReadChar() {
  BeginRead();
  look_ahead_full_ = false;
  return look_ahead_;
}

std::int16_t Console::ReadNumber(std::int16_t low, std::int16_t high) {
  BeginRead();
  char c = look_ahead_;
  look_ahead_full_ = false;
  while (!at_end_ && IsSpace(c)) c = Fetch();

  std::array<char, kTokenLimit> token{};
  std::size_t token_length = 0;
  bool token_too_long = false;
  while (IsTokenChar(c)) {
    if (token_length < token.size()) {
      token[token_length++] = c;
    } else {
      token_too_long = true;
    }
    c = Fetch();
  }
  // The character that ended the token is read again by the next read.
  look_ahead_ = c;
  look_ahead_full_ = true;

  if (token_too_long) Fail(ErrorKind::kDataFormat, kLongTokenCode);
  const auto value = ConvertNumberToken(std::string_view(token.data(), token_length), low, high);
  if (!value) Fail(ErrorKind::kDataFormat, kBadNumberCode);
  return *value;
}

void Console::Fail(ErrorKind kind, std::uint16_t code) {
  input_file_.error_kind = kind;
  input_file_.error_code = code;
  throw ConsoleFailure{input_file_};
}

}  // namespace zpti
