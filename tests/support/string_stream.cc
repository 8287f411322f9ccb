#include "support/string_stream.h"

#include <algorithm>

namespace zpti::test {

std::size_t StringSource::Read(std::span<char> buffer) {
  ++read_calls_;
  const std::size_t count = std::min({buffer.size(), piece_size_, bytes_.size()});
  std::copy_n(bytes_.begin(), count, buffer.begin());
  bytes_.remove_prefix(count);
  return count;
}

void StringSink::Write(std::string_view bytes) {
  ++write_calls_;
  bytes_.append(bytes);
}

}  // namespace zpti::test
