// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_BYTE_STREAM_H_
#define ZPTI_CONSOLE_BYTE_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zpti {

// How the lines of a source appear on a screen as they are typed.
enum class LineEcho : std::uint8_t {
  // Not typed at a terminal: nothing of the input is on any screen.
  kNotTyped,
  // Typed with echo: the line feed that ends a line moves the screen on.
  kLineFeedShown,
  // Typed without echo of the line feed: the program must move on itself.
  kLineFeedHidden,
};

// Where console input comes from: a descriptor in the program, a string in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills the front of `buffer` and returns how many bytes it holds; 0 means
  // the input has ended (or can no longer be read), and the console asks no
  // more of it.
  virtual std::size_t Read(std::span<char> buffer) = 0;
  // Called once, at the end of the run, with how many of the bytes that Read
  // delivered, counted back from the last, the console never used: the input
  // after the last line it took. A source that can puts them back, so that
  // the next reader of the same input starts with them; by default they are
  // gone. `scratch` is storage the console no longer needs, which the source
  // may fill, so that it needs no buffer of its own.
  virtual void Unread(std::size_t /*count*/, std::span<char> /*scratch*/) {}
  // How the bytes just read appear on the screen; asked after every Read
  // that delivered some.
  virtual LineEcho Echo() { return LineEcho::kNotTyped; }
};

// Where console output goes. Writes never fail as far as the caller can tell.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Delivers all of `bytes`, or as much as the destination takes.
  virtual void Write(std::string_view bytes) = 0;
};

}  // namespace zpti

#endif  // ZPTI_CONSOLE_BYTE_STREAM_H_
