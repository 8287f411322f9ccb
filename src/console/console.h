#ifndef ZPTI_CONSOLE_CONSOLE_H_
#define ZPTI_CONSOLE_CONSOLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/byte_stream.h"
#include "driver/error_kind.h"

namespace zpti {

// Longest console line kept; the rest of a longer line is dropped.
inline constexpr std::size_t kLineLimit = 126;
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
  // Heap memory (from std::malloc) held back for the failure path, which
  // frees it just before it unwinds: throwing needs a little heap, and at the
  // edge of a memory limit this guarantees it is there. May be null.
  void* failure_reserve = nullptr;
};

// The name and failure state of one of the two console files.
struct ConsoleFile {
  std::string_view name = "USER";
  ErrorKind error_kind = ErrorKind::kNone;
  std::uint16_t error_code = 0;
};

// Where the run stood at a failure, for the position line of the report.
struct ReadPosition {
  // The phase that was running, counted from 1.
  std::uint16_t phase = 0;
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

  // Returns the next number token's value, which lies within low..high. Skips
  // blanks, tabs, form feeds and line ends before it and leaves the character
  // that ended it unread. Does not return on a bad token or at the end of
  // input: reports the failure and ends the run.
  std::int16_t ReadNumber(std::int16_t low, std::int16_t high);
  // Returns the next input character; a line end reads as a blank. Does not
  // return at the end of input: reports the failure and ends the run.
  char ReadChar();

  // Writes out everything gathered so far.
  void Flush();
  // Hands the storage's failure reserve back to the heap.
  void ReleaseFailureReserve();
  // Records which phase is running, for the failure report.
  void BeginPhase(std::uint16_t phase) { position_.phase = phase; }
  // Where input stands now.
  ReadPosition Position() const;

  // The files, for the failure report.
  const ConsoleFile& input_file() const { return input_file_; }
  const ConsoleFile& output_file() const { return output_file_; }

 private:
  // Advances by one character and returns it: a blank at a line end or at
  // the end of input.
  char Fetch();
  // Fills the line buffer with the next input line; false once the source
  // has ended and no characters are left for a line.
  bool ReadConsoleLine();
  // Appends up to the line limit; a carriage return is held back until it is
  // known whether a line feed follows.
  void AppendToLine(std::string_view bytes);
  // Copies as much of `bytes` as the line limit leaves room for.
  void KeepInLine(std::string_view bytes);
  void EnsureLookAhead();
  [[noreturn]] void Fail(ErrorKind kind, std::uint16_t code);

  ByteSource& source_;
  ByteSink& sink_;
  ConsoleStorage& storage_;
  ConsoleFile input_file_;
  ConsoleFile output_file_;

  // The character fetched but not consumed yet, when look_ahead_full_.
  char look_ahead_ = ' ';
  bool look_ahead_full_ = false;
  // Whether the last fetch met a line end.
  bool at_line_end_ = true;
  // Whether input has ended; permanent once set.
  bool at_end_ = false;
  // Whether an end-of-input character followed other characters of its
  // line, so that the end takes effect at the next fetch.
  bool end_pending_ = false;
  // Characters of the current line fetched since its start.
  std::uint16_t chars_in_line_ = 0;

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

  std::size_t output_length_ = 0;
  ReadPosition position_;
};

// Sets up both console files over `source` and `sink`; reads and writes nothing.
Console OpenConsole(ByteSource& source, ByteSink& sink, ConsoleStorage& storage);

}  // namespace zpti

#endif  // ZPTI_CONSOLE_CONSOLE_H_
