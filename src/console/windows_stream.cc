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

HandleSource::HandleSource(void* handle) : handle_(handle), is_console_(IsConsole(handle)) {}

std::size_t HandleSource::Read(std::span<char> buffer) {
  const std::size_t limit = is_console_ ? kLargestConsoleTransfer : MAXDWORD;
  const auto wanted = static_cast<DWORD>(std::min(buffer.size(), limit));
  while (wanted > 0) {
    DWORD count = 0;
    SetLastError(ERROR_SUCCESS);
    // ReadConsoleA rather than ReadFile: ReadFile turns a Ctrl-Z at the start
    // of a console line into a read of 0 bytes, but the console layer wants
    // the byte 26 itself, as from a pipe, so that the failure report counts
    // that line the same way.
    const BOOL read = is_console_ ? ReadConsoleA(handle_, buffer.data(), wanted, &count, nullptr)
                                  : ReadFile(handle_, buffer.data(), wanted, &count, nullptr);
    if (read != 0 && count > 0) return count;
    // Ctrl-C aborts a console read just before its handler ends the process;
    // as with an interrupted read on POSIX, the read is made again rather than
    // taken for the end, which would write a failure report.
    if (is_console_ && GetLastError() == ERROR_OPERATION_ABORTED) continue;
    // A pipe whose writer has gone fails with ERROR_BROKEN_PIPE, a file at
    // its end reads 0 bytes: both are the end, like every other failure.
    return 0;
  }
  return 0;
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
