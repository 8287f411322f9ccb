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

HandleSystem::HandleSystem(void* handle, void* output)
    : handle_(handle), kind_(StreamKind::kChunks), output_is_console_(IsConsole(output)) {
  if (IsConsole(handle)) {
    kind_ = StreamKind::kTerminal;
  } else if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
    const DWORD type = GetFileType(handle);
    if (type == FILE_TYPE_DISK) kind_ = StreamKind::kSeekable;
    if (type == FILE_TYPE_PIPE) kind_ = StreamKind::kPeekable;
  }
}

std::size_t HandleSystem::Read(std::span<char> buffer) {
  const bool is_console = kind_ == StreamKind::kTerminal;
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

std::optional<std::size_t> HandleSystem::Peek(std::span<char> buffer) {
  const auto wanted = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), MAXDWORD));
  DWORD peeked = 0;
  DWORD available = 0;
  if (PeekNamedPipe(handle_, buffer.data(), wanted, &peeked, &available, nullptr) == 0) {
    // The writer has gone and nothing is left: the read that follows says so.
    if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
    return std::nullopt;
  }
  return peeked;
}

void HandleSystem::SeekBack(std::size_t count) {
  LARGE_INTEGER back;
  back.QuadPart = -static_cast<LONGLONG>(count);
  SetFilePointerEx(handle_, back, nullptr, FILE_CURRENT);
}

LineEcho HandleSystem::Echo() {
  // The line end the program would write for a line the console did not
  // show belongs on the console's screen, not in a file.
  if (!output_is_console_) return LineEcho::kNotTyped;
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
  static HandleSystem system(GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE));
  static LookAheadStream input(system);
  return input;
}

ByteSink& StandardOutput() {
  static HandleSink output(GetStdHandle(STD_OUTPUT_HANDLE));
  return output;
}

}  // namespace zpti
