// SPDX-License-Identifier: MIT
#include "console/posix_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "console/standard_streams.h"

namespace zpti {
namespace {

// Waits until `descriptor` is ready for `events`; false if it never can be.
bool AwaitDescriptor(int descriptor, short events) {
  pollfd request{descriptor, events, 0};
  while (poll(&request, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

DescriptorSource::~DescriptorSource() {
  ClosePeekPipe();
}

DescriptorSource::Kind DescriptorSource::Classify() const {
  struct stat status {};
  // A closed descriptor fails every read, which is the end.
  if (fstat(descriptor_, &status) != 0) return Kind::kChunks;
  if (S_ISREG(status.st_mode)) return Kind::kSeekable;
  if (S_ISFIFO(status.st_mode)) return Kind::kPipe;
  if (S_ISSOCK(status.st_mode)) {
    // Reading part of a datagram would drop the rest of it.
    int type = 0;
    socklen_t length = sizeof type;
    const bool stream =
        getsockopt(descriptor_, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
    return stream ? Kind::kStreamSocket : Kind::kChunks;
  }
  termios modes{};
  if (tcgetattr(descriptor_, &modes) == 0) return Kind::kTerminal;
  return lseek(descriptor_, 0, SEEK_CUR) >= 0 ? Kind::kSeekable : Kind::kChunks;
}

std::size_t DescriptorSource::Read(std::span<char> buffer) {
  if (buffer.empty()) return 0;
  if (kind_ == Kind::kUnknown) kind_ = Classify();
  switch (kind_) {
    case Kind::kPipe:
    case Kind::kStreamSocket:
      return ReadAhead(buffer);
    case Kind::kTerminal: {
      // In line mode a read returns at most the one line typed; out of it, it
      // would return whatever has been typed ahead.
      termios modes{};
      const bool line_mode = tcgetattr(descriptor_, &modes) != 0 || (modes.c_lflag & ICANON) != 0;
      return ReadSome(line_mode ? buffer : buffer.first(1));
    }
    case Kind::kByteByByte:
      return ReadSome(buffer.first(1));
    default:
      return ReadSome(buffer);
  }
}

std::size_t DescriptorSource::ReadSome(std::span<char> buffer) {
  while (true) {
    const ssize_t count = read(descriptor_, buffer.data(), buffer.size());
    if (count > 0) return static_cast<std::size_t>(count);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
        AwaitDescriptor(descriptor_, POLLIN)) {
      continue;
    }
    return 0;
  }
}

std::size_t DescriptorSource::ReadAhead(std::span<char> buffer) {
  // The console asks for more only once it has used all it was given, so
  // the bytes looked at last are all taken by now.
  Consume(looked_at_, buffer);
  looked_at_ = 0;
  const std::optional<std::size_t> peeked =
      kind_ == Kind::kPipe ? PeekPipe(buffer) : PeekSocket(buffer);
  if (!peeked) {
    ClosePeekPipe();
    kind_ = Kind::kByteByByte;
    return ReadSome(buffer.first(1));
  }
  looked_at_ = *peeked;
  return *peeked;
}

std::optional<std::size_t> DescriptorSource::PeekPipe(std::span<char> buffer) {
#ifdef __linux__
  if (peek_read_ < 0) {
    // Blocking at both ends: tee then waits for the input pipe only when
    // that is blocking, and never for room, as the private pipe is drained
    // after every copy.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    peek_read_ = ends[0];
    peek_write_ = ends[1];
  }
  ssize_t copied = 0;
  while ((copied = tee(descriptor_, peek_write_, buffer.size(), 0)) < 0) {
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && AwaitDescriptor(descriptor_, POLLIN)) {
      continue;
    }
    // Refused (ENOSYS, EINVAL, EPERM under a filter): plain reads will say
    // whether anything is left to read at all.
    return std::nullopt;
  }
  // 0: no writer is left and the pipe is empty.
  const auto peeked = static_cast<std::size_t>(copied);
  std::size_t drained = 0;
  while (drained < peeked) {
    const ssize_t count = read(peek_read_, buffer.data() + drained, peeked - drained);
    if (count > 0) {
      drained += static_cast<std::size_t>(count);
    } else if (count >= 0 || errno != EINTR) {
      return std::nullopt;
    }
  }
  return peeked;
#else
  static_cast<void>(buffer);
  return std::nullopt;
#endif
}

std::optional<std::size_t> DescriptorSource::PeekSocket(std::span<char> buffer) {
  while (true) {
    const ssize_t count = recv(descriptor_, buffer.data(), buffer.size(), MSG_PEEK);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && AwaitDescriptor(descriptor_, POLLIN)) {
      continue;
    }
    return std::nullopt;
  }
}

void DescriptorSource::Consume(std::size_t count, std::span<char> scratch) {
  while (count > 0) {
    const std::size_t read = ReadSome(scratch.first(std::min(count, scratch.size())));
    if (read == 0) return;
    count -= read;
  }
}

void DescriptorSource::ClosePeekPipe() {
  if (peek_read_ >= 0) close(peek_read_);
  if (peek_write_ >= 0) close(peek_write_);
  peek_read_ = peek_write_ = -1;
}

void DescriptorSource::Unread(std::size_t count) {
  switch (kind_) {
    case Kind::kSeekable:
      if (count > 0) lseek(descriptor_, -static_cast<off_t>(count), SEEK_CUR);
      break;
    case Kind::kPipe:
    case Kind::kStreamSocket: {
      // Consumes what was taken of the bytes looked at, and no more.
      std::array<char, 4096> scratch;
      Consume(looked_at_ - std::min(count, looked_at_), scratch);
      looked_at_ = 0;
      break;
    }
    default:
      // Nothing can be read past the last line taken, or nothing put back.
      break;
  }
}

LineEcho DescriptorSource::Echo() {
  if (kind_ != Kind::kTerminal) return LineEcho::kNotTyped;
  termios modes{};
  if (tcgetattr(descriptor_, &modes) != 0) return LineEcho::kNotTyped;
  // ECHONL shows the line feed without the rest of the line, in line mode.
  const bool shown = (modes.c_lflag & ECHO) != 0 ||
                     ((modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHONL) != 0);
  return shown ? LineEcho::kLineFeedShown : LineEcho::kLineFeedHidden;
}

void DescriptorSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
        AwaitDescriptor(descriptor_, POLLOUT)) {
      continue;
    }
    return;
  }
}

ByteSource& StandardInput() {
  static DescriptorSource input(STDIN_FILENO);
  return input;
}

ByteSink& StandardOutput() {
  static DescriptorSink output(STDOUT_FILENO);
  return output;
}

}  // namespace zpti
