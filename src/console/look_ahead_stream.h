// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_LOOK_AHEAD_STREAM_H_
#define ZPTI_CONSOLE_LOOK_AHEAD_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "console/byte_stream.h"

namespace zpti {

// How an input can be read so that what the run does not use stays for the
// next reader.
enum class StreamKind : std::uint8_t {
  // Read in chunks, and sought back over what was not used: a file.
  kSeekable,
  // Looked into without being consumed, and consumed once used: a pipe, a
  // stream socket.
  kPeekable,
  // One line per read in line mode, one byte per read out of it.
  kTerminal,
  // Read in chunks, and the rest of the last chunk is lost: where a read
  // takes a whole piece however little of it is asked for (a datagram, a
  // packet of a packet-mode pipe), or where nothing can be put back.
  kChunks,
};

// The calls the look-ahead makes of the system under one input. Errors are
// the adapter's: it retries interrupted calls, waits on a non-blocking input,
// and reports every other failure as the end.
class StreamSystem {
 public:
  virtual ~StreamSystem() = default;
  // What kind of input it is; asked once, before the first read.
  virtual StreamKind Kind() = 0;
  // Consumes up to `buffer.size()` bytes into `buffer`, waiting for at least
  // one; 0 at the end or on an error.
  virtual std::size_t Read(std::span<char> buffer) = 0;
  // Copies up to `buffer.size()` of the bytes the input holds into `buffer`
  // without consuming them; 0 when it holds none yet or has ended; nothing
  // when it cannot be looked into at all.
  virtual std::optional<std::size_t> Peek(std::span<char> buffer) = 0;
  // Moves a seekable input back by `count` bytes.
  virtual void SeekBack(std::size_t count) = 0;
  // Whether a terminal is in its line mode now, handing over a line per read.
  virtual bool InLineMode() = 0;
  // How the bytes just read from a terminal appear on the program's screen:
  // kNotTyped unless the program's output goes to that terminal too.
  virtual LineEcho Echo() = 0;
};

// The look-ahead over a platform's input: reads it in the way its kind
// allows, and at Unread leaves it to the next reader right after the last
// line taken, as far as the kind allows.
//
// A peekable input is looked into, and what was looked at is consumed at the
// next read, once the console has used it all, or by Unread, up to the end of
// the last line taken. Where it cannot be looked into, it is read a byte at a
// time from then on; where a consume fails, the input counts as ended, so
// that no byte is delivered twice.
class LookAheadStream : public ByteSource {
 public:
  explicit LookAheadStream(StreamSystem& system) : system_(system) {}

  std::size_t Read(std::span<char> buffer) override;
  void Unread(std::size_t count, std::span<char> scratch) override;
  LineEcho Echo() override;

 private:
  // Consumes what was looked at before, then looks at what follows.
  std::size_t ReadAhead(std::span<char> buffer);
  // Reads and drops `count` bytes through `scratch`; false if the input
  // ended first.
  bool Consume(std::size_t count, std::span<char> scratch);
  // Reads one byte into the front of `buffer`.
  std::size_t ReadOne(std::span<char> buffer);

  StreamSystem& system_;
  // The input's kind, once the first read has asked.
  std::optional<StreamKind> kind_;
  // Whether a peekable input refused to be looked into.
  bool peek_refused_ = false;
  // Bytes of a peekable input delivered but not yet consumed.
  std::size_t looked_at_ = 0;
  // Whether the input has ended, or failed; permanent once set.
  bool ended_ = false;
};

}  // namespace zpti

#endif  // ZPTI_CONSOLE_LOOK_AHEAD_STREAM_H_
