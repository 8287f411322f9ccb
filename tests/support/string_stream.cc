// SPDX-License-Identifier: MIT
#include "support/string_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zpti::test {
namespace {

// Misuse of a test double is the caller's bug; going on would hide it.
[[noreturn]] void Misused(const char* what) {
  std::fprintf(stderr, "StringSource misused: %s\n", what);
  std::abort();
}

}  // namespace

std::size_t StringSource::Read(std::span<char> buffer) {
  if (ended_) Misused("Read after the end");
  if (unread_) Misused("Read after Unread");
  ++read_calls_;
  const std::size_t count = std::min({buffer.size(), piece_size_, bytes_.size()});
  std::copy_n(bytes_.begin(), count, buffer.begin());
  bytes_.remove_prefix(count);
  last_read_ = count;
  ended_ = count == 0;
  return count;
}

void StringSource::Unread(std::size_t count, std::span<char> /*scratch*/) {
  if (unread_) Misused("Unread twice");
  unread_ = true;
  // Only bytes of the last read can be unused.
  if (count > last_read_) Misused("Unread of more than the last read delivered");
  bytes_ = std::string_view(bytes_.data() - count, bytes_.size() + count);
}

void StringSink::Write(std::string_view bytes) {
  ++write_calls_;
  bytes_.append(bytes);
}

}  // namespace zpti::test
