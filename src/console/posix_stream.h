// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_POSIX_STREAM_H_
#define ZPTI_CONSOLE_POSIX_STREAM_H_

#include "console/byte_stream.h"
#include "console/look_ahead_stream.h"

namespace zpti {

// The system calls under an input descriptor, for a LookAheadStream.
// Interrupted calls are retried and a non-blocking descriptor is waited on;
// any other error counts as the end.
//
// The kind is told apart at the first read:
// - a regular file, or anything else lseek(2) works on, is seekable;
// - a pipe is looked into with tee(2), which copies what it holds into a
//   private pipe without consuming it, and a stream socket with recv(2) and
//   MSG_PEEK; where tee is refused, the stream reads one byte at a time, as
//   the shell's read does. A pipe is consumed with splice(2) through the
//   private pipe, which takes exactly the bytes asked for even from a
//   packet-mode pipe (O_DIRECT), where read(2) would drop the rest of a
//   packet; where splice is refused, with read(2);
// - a terminal is a terminal;
// - a datagram socket, and a character device that cannot seek, are read in
//   chunks.
// A run killed by a signal leaves a pipe or socket with what it had looked
// at but not consumed yet, lines taken included.
class DescriptorSystem : public StreamSystem {
 public:
  // Reads `descriptor`; `output` is where the program writes, which shows
  // the echo of a terminal only if it is that terminal.
  DescriptorSystem(int descriptor, int output) : descriptor_(descriptor), output_(output) {}
  ~DescriptorSystem() override;
  DescriptorSystem(const DescriptorSystem&) = delete;
  DescriptorSystem& operator=(const DescriptorSystem&) = delete;

  StreamKind Kind() override;
  std::size_t Read(std::span<char> buffer) override;
  std::optional<std::size_t> Peek(std::span<char> buffer) override;
  void SeekBack(std::size_t count) override;
  bool InLineMode() override;
  LineEcho Echo() override;

 private:
  // Peek for a pipe, through tee and the private pipe.
  std::optional<std::size_t> PeekPipe(std::span<char> buffer);
  // Read for a pipe, through splice and the private pipe; nothing when
  // splice is refused.
  std::optional<std::size_t> ReadThroughPrivatePipe(std::span<char> buffer);
  // Creates the private pipe unless it is there; false if it cannot be had.
  bool OpenPrivatePipe();
  // Reads exactly `buffer.size()` bytes out of the private pipe.
  bool DrainPrivatePipe(std::span<char> buffer);
  // Peek for a stream socket.
  std::optional<std::size_t> PeekSocket(std::span<char> buffer);
  void ClosePeekPipe();

  int descriptor_;
  int output_;
  // Whether the input is a pipe, rather than a stream socket or another kind.
  bool is_pipe_ = false;
  // Whether splice has been refused for the pipe.
  bool splice_refused_ = false;
  // Whether the output goes to the terminal that the input is.
  bool output_is_input_terminal_ = false;
  // The private pipe that tee copies the input pipe's bytes into.
  int peek_read_ = -1;
  int peek_write_ = -1;
};

// Writes a descriptor with write(2), going on after partial writes and
// interruptions; errors drop the rest, since a write never fails the run.
class DescriptorSink : public ByteSink {
 public:
  explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}
  void Write(std::string_view bytes) override;

 private:
  int descriptor_;
};

}  // namespace zpti

#endif  // ZPTI_CONSOLE_POSIX_STREAM_H_
