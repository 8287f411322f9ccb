// SPDX-License-Identifier: MIT
#include "console/posix_stream.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "console/standard_streams.h"

namespace zpti {
namespace {

// Whether `output` is the terminal that `input` is, whose status is `in`.
bool IsSameTerminal(int input, const struct stat& in, int output) {
  struct stat out {};
  if (isatty(output) == 0 || fstat(output, &out) != 0) return false;
  if (out.st_rdev == in.st_rdev) return true;
  // /dev/tty stands for the controlling terminal, which the input may be.
  return major(out.st_rdev) == 5 && minor(out.st_rdev) == 0 && tcgetsid(input) == getsid(0);
}

// Waits until `descriptor` is ready for `events`; false if it never can be.
bool AwaitDescriptor(int descriptor, short events) {
  pollfd request{descriptor, events, 0};
  while (poll(&request, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Makes `call`, a system call on `descriptor`, again while it is interrupted,
// or would block until `descriptor` is ready for `events`; returns its last
// result, with errno telling why when that is negative.
template <typename Call>
ssize_t Retried(int descriptor, short events, Call call) {
  while (true) {
    const ssize_t result = call();
    if (result >= 0) return result;
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && AwaitDescriptor(descriptor, events)) continue;
    return result;
  }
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
    is_pipe_ = true;
    return StreamKind::kPeekable;
  }
  if (S_ISSOCK(status.st_mode)) {
    // Reading part of a datagram would drop the rest of it.
    int type = 0;
    socklen_t length = sizeof type;
    const bool stream =
        getsockopt(descriptor_, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
    return stream ? StreamKind::kPeekable : StreamKind::kChunks;
  }
  termios modes{};
  if (tcgetattr(descriptor_, &modes) == 0) {
    output_is_input_terminal_ = IsSameTerminal(descriptor_, status, output_);
    return StreamKind::kTerminal;
  }
  return lseek(descriptor_, 0, SEEK_CUR) >= 0 ? StreamKind::kSeekable : StreamKind::kChunks;
}

std::size_t DescriptorSystem::Read(std::span<char> buffer) {
  if (is_pipe_ && !splice_refused_) {
    const std::optional<std::size_t> moved = ReadThroughPrivatePipe(buffer);
    if (moved) return *moved;
    splice_refused_ = true;
  }
  const ssize_t count =
      Retried(descriptor_, POLLIN, [&] { return read(descriptor_, buffer.data(), buffer.size()); });
  return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::optional<std::size_t> DescriptorSystem::Peek(std::span<char> buffer) {
  return is_pipe_ ? PeekPipe(buffer) : PeekSocket(buffer);
}

bool DescriptorSystem::OpenPrivatePipe() {
  if (peek_read_ >= 0) return true;
  // Blocking at both ends: tee and splice then wait for the input pipe only
  // when that is blocking, and never for room, as the private pipe is
  // drained after every copy.
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return false;
  peek_read_ = ends[0];
  peek_write_ = ends[1];
  return true;
}

bool DescriptorSystem::DrainPrivatePipe(std::span<char> buffer) {
  std::size_t drained = 0;
  while (drained < buffer.size()) {
    // A packet copied from a packet-mode pipe comes out whole, since no read
    // asks for less than all that is left.
    const ssize_t count = read(peek_read_, buffer.data() + drained, buffer.size() - drained);
    if (count > 0) {
      drained += static_cast<std::size_t>(count);
    } else if (count >= 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

std::optional<std::size_t> DescriptorSystem::PeekPipe(std::span<char> buffer) {
#ifdef __linux__
  if (!OpenPrivatePipe()) return std::nullopt;
  const ssize_t copied =
      Retried(descriptor_, POLLIN, [&] { return tee(descriptor_, peek_write_, buffer.size(), 0); });
  // Refused: ENOSYS, EINVAL, EPERM under a filter.
  if (copied < 0) return std::nullopt;
  // 0: no writer is left and the pipe is empty.
  const auto peeked = static_cast<std::size_t>(copied);
  if (!DrainPrivatePipe(buffer.first(peeked))) return std::nullopt;
  return peeked;
#else
  static_cast<void>(buffer);
  return std::nullopt;
#endif
}

std::optional<std::size_t> DescriptorSystem::ReadThroughPrivatePipe(std::span<char> buffer) {
#ifdef __linux__
  if (!OpenPrivatePipe()) return std::nullopt;
  const ssize_t moved = Retried(descriptor_, POLLIN, [&] {
    return splice(descriptor_, nullptr, peek_write_, nullptr, buffer.size(), 0);
  });
  if (moved < 0) {
    // Refused, as tee can be; any other error is the end.
    if (errno == ENOSYS || errno == EINVAL || errno == EPERM) return std::nullopt;
    return 0;
  }
  // The bytes have left the input; if they cannot be had, that is the end.
  const auto count = static_cast<std::size_t>(moved);
  return DrainPrivatePipe(buffer.first(count)) ? count : 0;
#else
  static_cast<void>(buffer);
  return std::nullopt;
#endif
}

std::optional<std::size_t> DescriptorSystem::PeekSocket(std::span<char> buffer) {
  const ssize_t count = Retried(descriptor_, POLLIN, [&] {
    return recv(descriptor_, buffer.data(), buffer.size(), MSG_PEEK);
  });
  if (count < 0) return std::nullopt;
  return static_cast<std::size_t>(count);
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
    const ssize_t count = Retried(descriptor_, POLLOUT,
                                  [&] { return write(descriptor_, bytes.data(), bytes.size()); });
    if (count <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(count));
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
