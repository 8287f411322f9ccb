// SPDX-License-Identifier: MIT
#include "scorer/output.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <system_error>

#include "scorer/file_walk.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace zpti::scorer {
namespace {

// Gathered output is written out in pieces of about this size.
constexpr std::size_t kPieceSize = std::size_t{64} * 1024;

// Writes all of `text`; false with errno set if the descriptor refuses it.
bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
#ifdef _WIN32
    const int count = _write(descriptor, text.data(),
                             static_cast<unsigned>(std::min<std::size_t>(text.size(), INT_MAX)));
#else
    const ssize_t count = write(descriptor, text.data(), text.size());
#endif
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

#ifndef _WIN32
// The temporary file of the one Output in the process, for the signal
// handler: a run stopped by Ctrl-C or kill leaves no part of a table behind.
char pending_temporary[PATH_MAX];
volatile std::sig_atomic_t temporary_pending = 0;

constexpr int kCleanedUpSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndDie(int signal_number) {
  if (temporary_pending != 0) unlink(pending_temporary);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void RemoveOnSignal(const std::filesystem::path& temporary) {
  if (temporary.native().size() >= sizeof pending_temporary) return;
  std::memcpy(pending_temporary, temporary.c_str(), temporary.native().size() + 1);
  temporary_pending = 1;
  for (const int signal_number : kCleanedUpSignals) {
    // A signal that the caller ignores stays ignored.
    if (std::signal(signal_number, RemoveTemporaryAndDie) == SIG_IGN) {
      std::signal(signal_number, SIG_IGN);
    }
  }
}

void KeepOnSignal() {
  temporary_pending = 0;
}
#else
// Windows has no signals to clean up after.
void RemoveOnSignal(const std::filesystem::path& /*temporary*/) {}
void KeepOnSignal() {}
#endif

int OpenExclusive(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
#else
  // Created as an ordinary file would be: read and write for all, less umask.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

int ProcessId() {
#ifdef _WIN32
  return _getpid();
#else
  return static_cast<int>(getpid());
#endif
}

}  // namespace

Output::Output() {
#ifdef _WIN32
  _setmode(1, _O_BINARY);
#endif
  buffer_.reserve(kPieceSize * 2);
}

Output::Output(const std::filesystem::path& path) : descriptor_(-1), path_(path) {
  buffer_.reserve(kPieceSize * 2);
  std::filesystem::path base = path;
  base += ".tmp";
  base += std::to_string(ProcessId());
  // The name is free unless an earlier run of the same process number left
  // one behind.
  for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
    temporary_ = base;
    if (attempt > 0) {
      temporary_ += "-";
      temporary_ += std::to_string(attempt);
    }
    descriptor_ = OpenExclusive(temporary_);
    if (descriptor_ < 0 && errno != EEXIST) break;
  }
  if (descriptor_ < 0) {
    const int error = errno;
    temporary_.clear();
    Fail("cannot write " + DisplayName(path) + " in its folder: " + std::strerror(error));
    return;
  }
  temporary_identity_ = IdentityOf(descriptor_);
  RemoveOnSignal(temporary_);
}

Output::~Output() {
  if (!temporary_.empty()) {
#ifdef _WIN32
    _close(descriptor_);
#else
    close(descriptor_);
#endif
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    KeepOnSignal();
  }
}

void Output::Fail(std::string what) {
  if (error_.empty()) error_ = std::move(what);
}

void Output::Write(std::string_view text) {
  buffer_ += text;
  if (buffer_.size() >= kPieceSize) Flush();
}

void Output::Flush() {
  if (!failed() && !WriteAll(descriptor_, buffer_)) {
    const int error = errno;
    Fail("cannot write " + (path_.empty() ? std::string("standard output") : DisplayName(path_)) +
         ": " + std::strerror(error));
  }
  buffer_.clear();
}

bool Output::Commit() {
  Flush();
  if (temporary_.empty() || failed()) return !failed();
    // On disk before it takes the name, so that a crash leaves the old file
    // or the whole new one.
#ifdef _WIN32
  const bool synced = _commit(descriptor_) == 0;
  const bool closed = _close(descriptor_) == 0;
#else
  const bool synced = fsync(descriptor_) == 0;
  const bool closed = close(descriptor_) == 0;
#endif
  if (!synced || !closed) {
    const int error = errno;
    descriptor_ = -1;
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
    KeepOnSignal();
    Fail("cannot write " + DisplayName(path_) + ": " + std::strerror(error));
    return false;
  }
  std::error_code renamed;
  std::filesystem::rename(temporary_, path_, renamed);
  if (renamed) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    Fail("cannot put the output in place as " + DisplayName(path_) + ": " + renamed.message());
  }
  temporary_.clear();
  KeepOnSignal();
  return !failed();
}

void WriteDiagnostic(std::string_view text) {
  WriteAll(2, text);
}

}  // namespace zpti::scorer
