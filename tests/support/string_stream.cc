// SPDX-License-Identifier: MIT
#include "support/string_stream.h"

#include <algorithm>

namespace zpti::test {

std::size_t StringSource::Read(std::span<char> buffer) {
  ++read_calls_;
  const std::size_t count = std::min({buffer.size(), piece_size_, bytes_.size()});
  std::copy_n(bytes_.begin(), count, buffer.begin());
  bytes_.remove_prefix(count);
  last_read_ = count;
  return count;
}

void StringSource::Unread(std::size_t count) {
  // Only bytes of the last read can be unused; more would be the console's fault.
  const std::size_t put_back = std::min(count, last_read_);
  bytes_ = std::string_view(bytes_.data() - put_back, bytes_.size() + put_back);
  last_read_ = 0;
}

void StringSink::Write(std::string_view bytes) {
  ++write_calls_;
  bytes_.append(bytes);
}

}  // namespace zpti::test
