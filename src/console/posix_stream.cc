// SPDX-License-Identifier: MIT
#include "console/posix_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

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

DescriptorSystem::~DescriptorSystem() {
  ClosePeekPipe();
}

StreamKind DescriptorSystem::Kind() {
  struct stat status {};
  // A closed descriptor fails every read, which is the end.
  if (fstat(descriptor_, &status) != 0) return StreamKind::kChunks;
  if (S_ISREG(status.st_mode)) return StreamKind::kSeekable;
  if (S_ISFIFO(status.st_mode)) {
#ifdef O_DIRECT
    // A packet-mode pipe drops the rest of a packet that a read leaves, as a
    // datagram socket does: it can be neither consumed in part nor read a
    // byte at a time.
    const int flags = fcntl(descriptor_, F_GETFL);
    if (flags >= 0 && (flags & O_DIRECT) != 0) return StreamKind::kChunks;
#endif
    return StreamKind::kPeekable;
  }
  if (S_ISSOCK(status.st_mode)) {
    // Reading part of a datagram would drop the rest of it.
    int type = 0;
    socklen_t length = sizeof type;
    const bool stream =
        getsockopt(descriptor_, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
    is_socket_ = true;
    return stream ? StreamKind::kPeekable : StreamKind::kChunks;
  }
  termios modes{};
  if (tcgetattr(descriptor_, &modes) == 0) {
    struct stat output {};
    output_is_input_terminal_ =
        isatty(output_) != 0 && fstat(output_, &output) == 0 && output.st_rdev == status.st_rdev;
    return StreamKind::kTerminal;
  }
  return lseek(descriptor_, 0, SEEK_CUR) >= 0 ? StreamKind::kSeekable : StreamKind::kChunks;
}

std::size_t DescriptorSystem::Read(std::span<char> buffer) {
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

std::optional<std::size_t> DescriptorSystem::Peek(std::span<char> buffer) {
  const std::optional<std::size_t> peeked = is_socket_ ? PeekSocket(buffer) : PeekPipe(buffer);
  // Plain reads will say whether anything is left to read at all.
  if (!peeked) ClosePeekPipe();
  return peeked;
}

std::optional<std::size_t> DescriptorSystem::PeekPipe(std::span<char> buffer) {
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
    // Refused: ENOSYS, EINVAL, EPERM under a filter.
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

std::optional<std::size_t> DescriptorSystem::PeekSocket(std::span<char> buffer) {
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

void DescriptorSystem::ClosePeekPipe() {
  if (peek_read_ >= 0) close(peek_read_);
  if (peek_write_ >= 0) close(peek_write_);
  peek_read_ = peek_write_ = -1;
}

void DescriptorSystem::SeekBack(std::size_t count) {
  lseek(descriptor_, -static_cast<off_t>(count), SEEK_CUR);
}

bool DescriptorSystem::InLineMode() {
  termios modes{};
  return tcgetattr(descriptor_, &modes) != 0 || (modes.c_lflag & ICANON) != 0;
}

LineEcho DescriptorSystem::Echo() {
  // The line end the program would write for a line the terminal did not
  // show belongs on that terminal's screen, not in a file.
  if (!output_is_input_terminal_) return LineEcho::kNotTyped;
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
  static DescriptorSystem system(STDIN_FILENO, STDOUT_FILENO);
  static LookAheadStream input(system);
  return input;
}

ByteSink& StandardOutput() {
  static DescriptorSink output(STDOUT_FILENO);
  return output;
}

}  // namespace zpti
