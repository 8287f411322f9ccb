// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_WINDOWS_STREAM_H_
#define ZPTI_CONSOLE_WINDOWS_STREAM_H_

#include <cstdint>

#include "console/byte_stream.h"

namespace zpti {

// Reads a Win32 handle with ReadFile, below the C runtime, so that no text
// mode turns CR LF into LF or byte 26 into the end: the console layer sees the
// bytes as they came and treats both itself. At a console, ReadFile in the
// console's default mode returns a whole line typed with the console's own
// echo and editing. Any error counts as the end.
//
// What the run does not use stays for the next reader: a file is read in
// chunks and Unread moves its file pointer back over what the console did not
// use; a pipe is looked into with PeekNamedPipe, and what was looked at is
// consumed at the next read, once the console has used it, or by Unread, up
// to the end of the last line taken. Where a pipe cannot be looked into, one
// byte is read at a time. Other character devices are read in chunks.
class HandleSource : public ByteSource {
 public:
  // `handle` is a HANDLE, such as GetStdHandle(STD_INPUT_HANDLE); it may be
  // null or invalid, which reads as an empty input.
  explicit HandleSource(void* handle);
  std::size_t Read(std::span<char> buffer) override;
  void Unread(std::size_t count) override;
  LineEcho Echo() override;

 private:
  enum class Kind : std::uint8_t { kConsole, kFile, kPipe, kByteByByte, kChunks };

  // ReadFile (ReadConsoleA at a console) into `buffer`.
  std::size_t ReadSome(std::span<char> buffer);
  // Consumes what was looked at before, then looks at what follows.
  std::size_t ReadAhead(std::span<char> buffer);
  // Reads and drops `count` bytes through `scratch`.
  void Consume(std::size_t count, std::span<char> scratch);

  void* handle_;
  Kind kind_;
  // Bytes of a pipe delivered but not yet consumed.
  std::size_t looked_at_ = 0;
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
