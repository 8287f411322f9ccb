// SPDX-License-Identifier: MIT
#include "console/windows_stream.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <array>

#include "console/standard_streams.h"

namespace zpti {
namespace {

// Consoles refuse transfers of more than some tens of KiB at once on older
// systems, so they are asked for no more than this at a time.
constexpr std::size_t kLargestConsoleTransfer = std::size_t{16} * 1024;

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

HandleSource::HandleSource(void* handle) : handle_(handle), kind_(Kind::kChunks) {
  if (IsConsole(handle)) {
    kind_ = Kind::kConsole;
  } else if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_DISK) kind_ = Kind::kFile;
    if (type == FILE_TYPE_PIPE) kind_ = Kind::kPipe;
  }
}

std::size_t HandleSource::Read(std::span<char> buffer) {
  switch (kind_) {
    case Kind::kPipe:
      return ReadAhead(buffer);
    case Kind::kByteByByte:
      return ReadSome(buffer.first(std::min<std::size_t>(buffer.size(), 1)));
    default:
      return ReadSome(buffer);
  }
}

std::size_t HandleSource::ReadSome(std::span<char> buffer) {
  const bool is_console = kind_ == Kind::kConsole;
  const std::size_t limit = is_console ? kLargestConsoleTransfer : MAXDWORD;
  const auto wanted = static_cast<DWORD>(std::min(buffer.size(), limit));
  while (wanted > 0) {
    DWORD count = 0;
    SetLastError(ERROR_SUCCESS);
    // ReadConsoleA rather than ReadFile: ReadFile turns a Ctrl-Z at the start
    // of a console line into a read of 0 bytes, but the console layer wants
    // the byte 26 itself, as from a pipe, so that the failure report counts
    // that line the same way.
    const BOOL read = is_console ? ReadConsoleA(handle_, buffer.data(), wanted, &count, nullptr)
                                 : ReadFile(handle_, buffer.data(), wanted, &count, nullptr);
    if (read != 0 && count > 0) return count;
    // Ctrl-C aborts a console read just before its handler ends the process;
    // as with an interrupted read on POSIX, the read is made again rather than
    // taken for the end, which would write a failure report.
    if (is_console && GetLastError() == ERROR_OPERATION_ABORTED) continue;
    // A pipe whose writer has gone fails with ERROR_BROKEN_PIPE, a file at
    // its end reads 0 bytes: both are the end, like every other failure.
    return 0;
  }
  return 0;
}

std::size_t HandleSource::ReadAhead(std::span<char> buffer) {
  // The console asks for more only once it has used all it was given, so
  // the bytes looked at last are all taken by now.
  Consume(looked_at_, buffer);
  looked_at_ = 0;
  const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), MAXDWORD));
  DWORD peeked = 0;
  DWORD available = 0;
  if (PeekNamedPipe(handle_, buffer.data(), wanted, &peeked, &available, nullptr) == 0) {
    // The writer has gone and nothing is left.
    if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
    kind_ = Kind::kByteByByte;
    return Read(buffer);
  }
  // Nothing there yet: a read of one byte waits for it without taking more.
  if (peeked == 0) return ReadSome(buffer.first(std::min<std::size_t>(buffer.size(), 1)));
  looked_at_ = peeked;
  return peeked;
}

void HandleSource::Consume(std::size_t count, std::span<char> scratch) {
  while (count > 0) {
    const std::size_t read = ReadSome(scratch.first(std::min(count, scratch.size())));
    if (read == 0) return;
    count -= read;
  }
}

void HandleSource::Unread(std::size_t count) {
  if (kind_ == Kind::kFile && count > 0) {
    LARGE_INTEGER back;
    back.QuadPart = -static_cast<LONGLONG>(count);
    SetFilePointerEx(handle_, back, nullptr, FILE_CURRENT);
  } else if (kind_ == Kind::kPipe) {
    // Consumes what was taken of the bytes looked at, and no more.
    std::array<char, 4096> scratch;
    Consume(looked_at_ - std::min(count, looked_at_), scratch);
    looked_at_ = 0;
  }
}

LineEcho HandleSource::Echo() {
  if (kind_ != Kind::kConsole) return LineEcho::kNotTyped;
  DWORD mode = 0;
  if (GetConsoleMode(handle_, &mode) == 0) return LineEcho::kNotTyped;
  const DWORD echoed = ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT;
  return (mode & echoed) == echoed ? LineEcho::kLineFeedShown : LineEcho::kLineFeedHidden;
}

HandleSink::HandleSink(void* handle) : handle_(handle), is_console_(IsConsole(handle)) {}

void HandleSink::Write(std::string_view bytes) {
  const std::size_t limit = is_console_ ? kLargestConsoleTransfer : MAXDWORD;
  while (!bytes.empty()) {
    const auto piece = static_cast<DWORD>(std::min(bytes.size(), limit));
    DWORD count = 0;
    if (WriteFile(handle_, bytes.data(), piece, &count, nullptr) == 0 || count == 0) return;
    bytes.remove_prefix(count);
  }
}

ByteSource& StandardInput() {
  static HandleSource input(GetStdHandle(STD_INPUT_HANDLE));
  return input;
}

ByteSink& StandardOutput() {
  static HandleSink output(GetStdHandle(STD_OUTPUT_HANDLE));
  return output;
}

}  // namespace zpti
