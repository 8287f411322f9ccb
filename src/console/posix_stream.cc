#include "console/posix_stream.h"

#include <poll.h>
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

std::size_t DescriptorSource::Read(std::span<char> buffer) {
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
