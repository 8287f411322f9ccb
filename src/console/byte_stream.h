#ifndef ZPTI_CONSOLE_BYTE_STREAM_H_
#define ZPTI_CONSOLE_BYTE_STREAM_H_

#include <cstddef>
#include <span>
#include <string_view>

namespace zpti {

// Where console input comes from: a descriptor in the program, a string in tests.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills the front of `buffer` and returns how many bytes it holds; 0 means
  // the input has ended (or can no longer be read), and the console asks no
  // more of it.
  virtual std::size_t Read(std::span<char> buffer) = 0;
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
