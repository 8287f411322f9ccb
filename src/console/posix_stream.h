#ifndef ZPTI_CONSOLE_POSIX_STREAM_H_
#define ZPTI_CONSOLE_POSIX_STREAM_H_

#include "console/byte_stream.h"

namespace zpti {

// Reads a descriptor with read(2). Interrupted reads are retried and a
// non-blocking descriptor is waited on; any other error counts as the end.
class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int descriptor) : descriptor_(descriptor) {}
  std::size_t Read(std::span<char> buffer) override;

 private:
  int descriptor_;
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
