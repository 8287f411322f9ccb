// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_CONSOLE_H_
#define ZPTI_CONSOLE_CONSOLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/byte_stream.h"
#include "console/error_kind.h"

namespace zpti {

// Longest console line kept; the rest of a longer line is dropped.
inline constexpr std::size_t kLineLimit = 126;
// The character that ends the input at the start of a line (Ctrl-Z).
inline constexpr char kEndOfInputChar = 26;
// Longest number token stored; a longer one is a failure.
inline constexpr std::size_t kTokenLimit = 30;
// Bytes asked of standard input at a time.
inline constexpr std::size_t kInputChunkSize = std::size_t{64} * 1024;
// Output gathered before it is written out; a whole run fits in it.
inline constexpr std::size_t kOutputBufferSize = std::size_t{16} * 1024;

// Error codes of failed reads.
inline constexpr std::uint16_t kEndOfInputCode = 1103;
inline constexpr std::uint16_t kBadNumberCode = 1114;
inline constexpr std::uint16_t kLongTokenCode = 1117;

// The storage the console needs for a run; the driver checks it is there
// before anything else happens.
struct ConsoleStorage {
  std::array<char, kInputChunkSize> input_chunk;
  std::array<char, kOutputBufferSize> output;
};

// The longest name a console file may have.
inline constexpr std::size_t kLongestFileName = 21;

// The name and failure state of the console input file.
struct ConsoleFile {
  std::string_view name = "USER";
  ErrorKind error_kind = ErrorKind::kNone;
  std::uint16_t error_code = 0;
};

// Thrown by a read that fails, with the input file's error kind and code set;
// only the driver catches it, and turns it into the failure report. Reads
// therefore never return to their caller on a failure.
struct ConsoleFailure {
  ConsoleFile file;
};

// Where input stood at a failed read, for the position line of the report.
struct ReadPosition {
  // The number of the read (number or character) that failed, counted from 1.
  std::uint16_t read = 0;
  // The number of input lines taken so far.
  std::uint16_t line = 0;
  // How many characters of the current line had been fetched.
  std::uint16_t column = 0;
  // How many characters of the current line were kept.
  std::uint16_t line_length = 0;
};

// The console: `ConsoleInput` over a byte source and `ConsoleOutput` over a
// byte sink. Input is taken a line at a time and consumed through a one
// character look-ahead; output is gathered and written out before every read
// of the source, so it is all visible whenever the program waits.
class Console {
 public:
  Console(ByteSource& source, ByteSink& sink, ConsoleStorage& storage);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Writes `text` unchanged.
  void WriteText(std::string_view text);
  // Writes one character unchanged.
  void WriteChar(char c);
  // Writes `value` in decimal, right-aligned with blanks to `width`; a wider
  // value is written whole.
  void WriteNumber(int value, int width);
  // Writes carriage return and line feed.
  void WriteLineEnd();
  // Writes each of `lines` followed by a line end; an empty line is a line
  // end alone.
  void WriteLines(std::span<const std::string_view> lines);

  // Returns the next number token's value, which lies within low..high. Skips
  // blanks, tabs, form feeds and line ends before it and leaves the character
  // that ended it unread. Throws ConsoleFailure on a bad token or at the end
  // of input.
  std::int16_t ReadNumber(std::int16_t low, std::int16_t high);
  // Returns the next input character; a line end reads as a blank. Throws
  // ConsoleFailure at the end of input.
  char ReadChar();

  // Writes out everything gathered so far.
  void Flush();
  // Ends the run's use of the console: writes out what is gathered and hands
  // the source back the input it delivered after the last line taken, so
  // that the next reader of that input starts right after it. No line is
  // read after it.
  void Finish();
  // Where input stands now.
  ReadPosition Position() const;

 private:
  // Advances by one character and returns it: a blank at a line end or at
  // the end of input.
  char Fetch();
  // Fills the line buffer with the next input line; false once the source
  // has ended and no characters are left for a line.
  bool ReadConsoleLine();
  // Writes the line feed that a terminal did not show for the line just
  // taken, so that what follows starts on the next screen line.
  void EndTypedLine(bool ended_by_line_feed);
  // Appends up to the line limit; a carriage return is held back until it is
  // known whether a line feed follows.
  void AppendToLine(std::string_view bytes);
  // Copies as much of `bytes` as the line limit leaves room for.
  void KeepInLine(std::string_view bytes);
  // The first step of every read: counts it, fetches the look-ahead if it is
  // empty, and fails with kOperation if the input has ended.
  void BeginRead();
  // Records the failure on the input file and throws ConsoleFailure.
  [[noreturn]] void Fail(ErrorKind kind, std::uint16_t code);

  ByteSource& source_;
  ByteSink& sink_;
  ConsoleStorage& storage_;
  ConsoleFile input_file_;

  // A line end and the end of input are both delivered as a blank, which
  // neither ends a skip nor belongs to a token, so unlike a line input with
  // its mark in the buffer no flag records that the last fetch met a line
  // end; and since a line is delivered from its first byte, line_position_
  // counts the characters of the line fetched so far.

  // The character fetched but not consumed yet, when look_ahead_full_.
  char look_ahead_ = ' ';
  bool look_ahead_full_ = false;
  // Whether input has ended; permanent once set.
  bool at_end_ = false;
  // Whether an end-of-input character followed other characters of its
  // line, so that the end takes effect at the next fetch.
  bool end_pending_ = false;

  // The current line; its end is the line-end mark, met at line_length_.
  std::array<char, kLineLimit> line_{};
  std::size_t line_length_ = 0;
  std::size_t line_position_ = 0;
  // Whether the current line has been consumed up to its line-end mark.
  bool line_used_up_ = true;
  // Whether a carriage return waits to learn if a line feed follows.
  bool carriage_return_held_ = false;

  // Input taken from the source but not yet split into lines.
  std::size_t chunk_position_ = 0;
  std::size_t chunk_length_ = 0;
  // Whether the source has reported its end.
  bool source_ended_ = false;
  // How the bytes read last appear on the screen.
  LineEcho echo_ = LineEcho::kNotTyped;

  std::size_t output_length_ = 0;
  // Reads begun and lines taken, for Position().
  std::uint16_t reads_ = 0;
  std::uint16_t lines_ = 0;
};

// Sets up the console over `source` and `sink`; reads and writes nothing.
Console OpenConsole(ByteSource& source, ByteSink& sink, ConsoleStorage& storage);

}  // namespace zpti

#endif  // ZPTI_CONSOLE_CONSOLE_H_
