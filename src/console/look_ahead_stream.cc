// SPDX-License-Identifier: MIT
#include "console/look_ahead_stream.h"

#include <algorithm>
#include <utility>

namespace zpti {

std::size_t LookAheadStream::Read(std::span<char> buffer) {
  if (buffer.empty() || ended_) return 0;
  if (!kind_) kind_ = system_.Kind();
  std::size_t count = 0;
  switch (*kind_) {
    case StreamKind::kPeekable:
      count = peek_refused_ ? ReadOne(buffer) : ReadAhead(buffer);
      break;
    case StreamKind::kTerminal:
      // In line mode a read returns at most the one line typed; out of it, it
      // would return whatever has been typed ahead.
      count = system_.InLineMode() ? system_.Read(buffer) : ReadOne(buffer);
      break;
    default:
      count = system_.Read(buffer);
      break;
  }
  ended_ = count == 0;
  return count;
}

std::size_t LookAheadStream::ReadAhead(std::span<char> buffer) {
  // The console asks for more only once it has used all it was given, so
  // the bytes looked at last are all taken by now. Were they not consumed,
  // the next look would deliver them again.
  const std::size_t used = std::exchange(looked_at_, 0);
  if (!Consume(used, buffer)) return 0;
  const std::optional<std::size_t> peeked = system_.Peek(buffer);
  if (!peeked) {
    // Then only reads of one byte take no more than the lines used.
    peek_refused_ = true;
    return ReadOne(buffer);
  }
  // Nothing there yet, or the end: a read of one byte waits for it, or says
  // so, without taking more.
  if (*peeked == 0) return ReadOne(buffer);
  looked_at_ = *peeked;
  return looked_at_;
}

std::size_t LookAheadStream::ReadOne(std::span<char> buffer) {
  return system_.Read(buffer.first(1));
}

bool LookAheadStream::Consume(std::size_t count, std::span<char> scratch) {
  while (count > 0) {
    const std::size_t read = system_.Read(scratch.first(std::min(count, scratch.size())));
    if (read == 0) return false;
    count -= read;
  }
  return true;
}

void LookAheadStream::Unread(std::size_t count, std::span<char> scratch) {
  // Elsewhere nothing was read past the last line taken, or nothing can be
  // put back.
  if (kind_ == StreamKind::kSeekable && count > 0) system_.SeekBack(count);
  if (kind_ == StreamKind::kPeekable) {
    // Consumes what was taken of the bytes looked at, and no more.
    const std::size_t used = std::exchange(looked_at_, 0);
    Consume(used - std::min(count, used), scratch);
  }
}

LineEcho LookAheadStream::Echo() {
  return kind_ == StreamKind::kTerminal ? system_.Echo() : LineEcho::kNotTyped;
}

}  // namespace zpti
