// SPDX-License-Identifier: MIT
#ifndef ZPTI_TESTS_SUPPORT_STRING_STREAM_H_
#define ZPTI_TESTS_SUPPORT_STRING_STREAM_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "console/byte_stream.h"

namespace zpti::test {

// A source over a fixed byte string, handed out in pieces of at most
// `piece_size` bytes so that tests can split input at any point. Bytes put
// back by Unread are read again, like a file's. A caller that breaks the
// ByteSource contract (a read after the end, Unread twice or of more than
// the last read delivered) ends the process with a message, failing the
// test or fuzz run rather than hiding its fault.
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string_view bytes, std::size_t piece_size = 4096,
                        LineEcho echo = LineEcho::kNotTyped)
      : bytes_(bytes), piece_size_(piece_size == 0 ? 1 : piece_size), echo_(echo) {}
  std::size_t Read(std::span<char> buffer) override;
  void Unread(std::size_t count, std::span<char> scratch) override;
  LineEcho Echo() override { return echo_; }
  // How many times Read was called.
  std::size_t read_calls() const { return read_calls_; }
  // What the next reader of the string would get.
  std::string_view rest() const { return bytes_; }

 private:
  std::string_view bytes_;
  std::size_t piece_size_;
  LineEcho echo_;
  std::size_t read_calls_ = 0;
  // Bytes delivered by the last Read.
  std::size_t last_read_ = 0;
  // Whether a Read has returned 0, or Unread has been called.
  bool ended_ = false;
  bool unread_ = false;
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
