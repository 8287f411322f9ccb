#ifndef ZPTI_CONSOLE_WINDOWS_STREAM_H_
#define ZPTI_CONSOLE_WINDOWS_STREAM_H_

#include "console/byte_stream.h"

namespace zpti {

// Reads a Win32 handle with ReadFile, below the C runtime, so that no text
// mode turns CR LF into LF or byte 26 into the end: the console layer sees the
// bytes as they came and treats both itself. At a console, ReadFile in the
// console's default mode returns a whole line typed with the console's own
// echo and editing. Any error counts as the end.
class HandleSource : public ByteSource {
 public:
  // `handle` is a HANDLE, such as GetStdHandle(STD_INPUT_HANDLE); it may be
  // null or invalid, which reads as an empty input.
  explicit HandleSource(void* handle);
  std::size_t Read(std::span<char> buffer) override;

 private:
  void* handle_;
  bool is_console_;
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
