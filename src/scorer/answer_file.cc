// SPDX-License-Identifier: MIT
#include "scorer/answer_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace zpti::scorer {
namespace {

// Opens an answer file or takes standard input and reads it in chunks through a bare descriptor,
// with the differences between Windows and POSIX kept inside each function. Open returns an
// AnswerFile holding either a usable descriptor or an errno, so error() is to be checked before
// descriptor() goes to an AnswerFileSource. The source does not own the descriptor, so the
// AnswerFile must outlive it.
int OpenDescriptor(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
  return open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
#endif
}

void CloseDescriptor(int descriptor) {
#ifdef _WIN32
  _close(descriptor);
#else
  close(descriptor);
#endif
}

bool IsFolder(int descriptor) {
#ifdef _WIN32
  struct _stat64 status {};
  return _fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFDIR;
#else
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
#endif
}

}  // namespace

std::optional<FileIdentity> IdentityOf(int descriptor) {
#ifdef _WIN32
  // The C library's inode numbers are all 0 here; the system's own are not.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  BY_HANDLE_FILE_INFORMATION information{};
  if (handle == INVALID_HANDLE_VALUE || GetFileInformationByHandle(handle, &information) == 0) {
    return std::nullopt;
  }
  // The index comes as two 32-bit halves, and the high one is widened before the shift: high 1 and
  // low 2 give 4294967298.
  return FileIdentity{
      information.dwVolumeSerialNumber,
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
#else
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
#endif
}

AnswerFile AnswerFile::Open(const std::filesystem::path& path) {
  const int descriptor = OpenDescriptor(path);
  if (descriptor < 0) return {-1, errno, false};
  // Linux opens a folder and fails its first read; Windows refuses to open
  // it as "permission denied". Both are told plainly what it is.
  if (IsFolder(descriptor)) {
    CloseDescriptor(descriptor);
    return {-1, EISDIR, false};
  }
  return {descriptor, 0, true};
}

AnswerFile AnswerFile::StandardInput() {
#ifdef _WIN32
  // Text mode would turn CR LF into LF and take Ctrl-Z for the end of the input.
  _setmode(0, _O_BINARY);
#endif
  return {0, 0, false};
}

AnswerFile::AnswerFile(AnswerFile&& other) noexcept
    : descriptor_(other.descriptor_), error_(other.error_), owned_(other.owned_) {
  // Only one of the two objects may close the descriptor, or it would be closed twice.
  other.owned_ = false;
}

AnswerFile::~AnswerFile() {
  if (owned_) CloseDescriptor(descriptor_);
}

std::size_t AnswerFileSource::Read(std::span<char> buffer) {
  // A kept error stops further reads, so the first errno is the one reported.
  if (buffer.empty() || error_ != 0) return 0;
  while (true) {
#ifdef _WIN32
    const int count = _read(descriptor_, buffer.data(),
                            static_cast<unsigned>(std::min<std::size_t>(buffer.size(), INT_MAX)));
#else
    const ssize_t count = read(descriptor_, buffer.data(), buffer.size());
#endif
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno == EINTR) continue;
#ifndef _WIN32
    // Standard input may have been left non-blocking by another program.
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd request{descriptor_, POLLIN, 0};
      // The wait has no time limit. If poll fails for a reason other than a signal, its errno is
      // the one kept below.
      if (poll(&request, 1, -1) >= 0 || errno == EINTR) continue;
    }
#endif
    error_ = errno;
    return 0;
  }
}

}  // namespace zpti::scorer
