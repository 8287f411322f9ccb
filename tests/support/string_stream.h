#ifndef ZPTI_TESTS_SUPPORT_STRING_STREAM_H_
#define ZPTI_TESTS_SUPPORT_STRING_STREAM_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "console/byte_stream.h"

namespace zpti::test {

// A source over a fixed byte string, handed out in pieces of at most
// `piece_size` bytes so that tests can split input at any point.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes, std::size_t piece_size = 4096)
      : bytes_(bytes), piece_size_(piece_size == 0 ? 1 : piece_size) {}
  std::size_t Read(std::span<char> buffer) override;
  // How many times Read was called.
  std::size_t read_calls() const { return read_calls_; }

 private:
  std::string_view bytes_;
  std::size_t piece_size_;
  std::size_t read_calls_ = 0;
};

// A sink that keeps every byte written to it.
class StringSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override;
  // Everything written so far.
  const std::string& bytes() const { return bytes_; }
  // How many times Write was called.
  std::size_t write_calls() const { return write_calls_; }

 private:
  std::string bytes_;
  std::size_t write_calls_ = 0;
};

}  // namespace zpti::test

#endif  // ZPTI_TESTS_SUPPORT_STRING_STREAM_H_
