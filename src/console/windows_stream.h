// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_WINDOWS_STREAM_H_
#define ZPTI_CONSOLE_WINDOWS_STREAM_H_

#include "console/byte_stream.h"
#include "console/look_ahead_stream.h"

namespace zpti {

// The Win32 calls under an input handle, for a LookAheadStream. It reads
// with ReadFile, below the C runtime, so that no text mode turns CR LF into
// LF or byte 26 into the end: the console layer sees the bytes as they came
// and treats both itself. At a console, ReadConsoleA in the console's default
// mode returns a whole line typed with the console's own echo and editing.
// Any error counts as the end.
//
// A file is seekable (Unread moves its file pointer back), a pipe is looked
// into with PeekNamedPipe, a console is a terminal always in its line mode,
// and other character devices are read in chunks.
class HandleSystem : public StreamSystem {
 public:
  // `handle` is a HANDLE, such as GetStdHandle(STD_INPUT_HANDLE); it may be
  // null or invalid, which reads as an empty input. `output` is the handle
  // the program writes to, which shows a console's echo only if it is a
  // console too.
  HandleSystem(void* handle, void* output);

  StreamKind Kind() override { return kind_; }
  std::size_t Read(std::span<char> buffer) override;
  std::optional<std::size_t> Peek(std::span<char> buffer) override;
  void SeekBack(std::size_t count) override;
  bool InLineMode() override { return true; }
  LineEcho Echo() override;

 private:
  void* handle_;
  StreamKind kind_;
  // Whether the output goes to a console.
  bool output_is_console_;
};

// Writes a Win32 handle with WriteFile, bytes unchanged (a CR LF stays one
// CR LF), going on after partial writes; an error drops the rest, since a
// write never fails the run.
class HandleSink : public ByteSink {
 public:
  // `handle` is a HANDLE, such as GetStdHandle(STD_OUTPUT_HANDLE).
  explicit HandleSink(void* handle);
  void Write(std::string_view bytes) override;

 private:
  void* handle_;
  bool is_console_;
};

}  // namespace zpti

#endif  // ZPTI_CONSOLE_WINDOWS_STREAM_H_
