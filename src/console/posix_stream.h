// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_POSIX_STREAM_H_
#define ZPTI_CONSOLE_POSIX_STREAM_H_

#include <cstdint>
#include <optional>

#include "console/byte_stream.h"

namespace zpti {

// Reads a descriptor with read(2). Interrupted reads are retried and a
// non-blocking descriptor is waited on; any other error counts as the end.
//
// Whatever the run does not use stays for the next reader of the same input,
// as far as the kind of descriptor allows; it is told apart at the first read:
// - a regular file, or anything else lseek(2) works on, is read in chunks,
//   and Unread seeks back over what the console did not use;
// - a pipe is looked into with tee(2), which copies what it holds without
//   consuming it; those bytes are delivered, and consumed only at the next
//   read, once the console has used them, or by Unread, up to the end of the
//   last line taken. Where tee is refused, one byte is read at a time, as
//   the shell's read does;
// - a stream socket is looked into with recv(2) and MSG_PEEK in the same way;
// - a terminal in its line mode returns one line per read anyway; out of it,
//   one byte is read at a time;
// - anything else (a datagram socket, a character device that cannot seek)
//   is read in chunks, and what the run leaves of the last chunk is lost.
// A run killed by a signal leaves a pipe or socket with what it had looked
// at but not consumed yet, lines taken included.
class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}
  ~DescriptorSource() override;
  DescriptorSource(const DescriptorSource&) = delete;
  DescriptorSource& operator=(const DescriptorSource&) = delete;

  std::size_t Read(std::span<char> buffer) override;
  void Unread(std::size_t count) override;
  LineEcho Echo() override;

 private:
  enum class Kind : std::uint8_t {
    kUnknown,
    kSeekable,
    kPipe,
    kStreamSocket,
    kTerminal,
    kByteByByte,
    kChunks,
  };

  Kind Classify() const;
  // read(2) into `buffer`, retried and waited on as needed.
  std::size_t ReadSome(std::span<char> buffer);
  // Consumes what was looked at before, then looks at what follows.
  std::size_t ReadAhead(std::span<char> buffer);
  // Copies the front of the pipe into `buffer` without consuming it; 0 at the
  // end, nothing when tee is refused.
  std::optional<std::size_t> PeekPipe(std::span<char> buffer);
  // The same for a stream socket.
  std::optional<std::size_t> PeekSocket(std::span<char> buffer);
  // Reads and drops `count` bytes through `scratch`.
  void Consume(std::size_t count, std::span<char> scratch);
  // Gives up looking ahead: one byte per read from now on.
  void ClosePeekPipe();

  int descriptor_;
  Kind kind_ = Kind::kUnknown;
  // Bytes of a pipe or socket delivered but not yet consumed.
  std::size_t looked_at_ = 0;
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
