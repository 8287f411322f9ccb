// SPDX-License-Identifier: MIT
// Helper of .ci/windows.sh for the console path of zpti.exe under Wine, run
// in a pseudo-terminal so that Wine gives it a console:
//
//   wine_console_feed probe        puts "a", byte 26 and Enter into the
//                                  console's input twice, once as the keys
//                                  Ctrl+Z would give and once as the bare
//                                  character, and prints in hexadecimal what
//                                  each ReadConsoleA returns
//   wine_console_feed run FILE EXE puts the bytes of FILE into the console's
//                                  input as key presses (a line feed as Enter),
//                                  then runs EXE on the same console and exits
//                                  with its status
//
// Key presses written into the input buffer go through the console's own
// line editing, as typed keys do; bytes typed at the terminal are first
// translated by Wine, which takes byte 26 for an editing key.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr char kCtrlZ = 26;

INPUT_RECORD Key(bool down, char character, WORD virtual_key, DWORD modifiers) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = virtual_key;
  record.Event.KeyEvent.wVirtualScanCode =
      static_cast<WORD>(MapVirtualKeyA(virtual_key, MAPVK_VK_TO_VSC));
  record.Event.KeyEvent.uChar.AsciiChar = character;
  record.Event.KeyEvent.dwControlKeyState = modifiers;
  return record;
}

// The key presses for one byte; with ctrl_keys, byte 26 is Ctrl+Z.
void AddKeys(std::vector<INPUT_RECORD>& records, char byte, bool ctrl_keys) {
  WORD virtual_key = 0;
  DWORD modifiers = 0;
  char character = byte;
  if (byte == '\n') {
    virtual_key = VK_RETURN;
    character = '\r';
  } else if (byte == kCtrlZ && ctrl_keys) {
    virtual_key = 'Z';
    modifiers = LEFT_CTRL_PRESSED;
  } else {
    const SHORT scan = VkKeyScanA(byte);
    if (scan != -1) virtual_key = static_cast<WORD>(scan & 0xff);
  }
  records.push_back(Key(true, character, virtual_key, modifiers));
  records.push_back(Key(false, character, virtual_key, modifiers));
}

bool Feed(HANDLE input, const std::string& bytes, bool ctrl_keys) {
  std::vector<INPUT_RECORD> records;
  for (const char byte : bytes) AddKeys(records, byte, ctrl_keys);
  DWORD written = 0;
  return WriteConsoleInputA(input, records.data(), static_cast<DWORD>(records.size()), &written) !=
             0 &&
         written == records.size();
}

int Probe(HANDLE input) {
  DWORD mode = 0;
  if (GetConsoleMode(input, &mode) == 0) {
    std::printf("no console\n");
    return 2;
  }
  std::printf("console mode %#lx\n", mode);
  const std::string line = std::string("a") + kCtrlZ + "\n";
  for (const bool ctrl_keys : {true, false}) {
    if (!Feed(input, line, ctrl_keys)) return 2;
    char buffer[64];
    DWORD count = 0;
    const BOOL read = ReadConsoleA(input, buffer, sizeof buffer, &count, nullptr);
    std::printf("%s: ReadConsoleA %s,", ctrl_keys ? "ctrl+z" : "char-26", read ? "ok" : "failed");
    for (DWORD index = 0; index < count; ++index) {
      std::printf(" %02x", static_cast<unsigned char>(buffer[index]));
    }
    std::printf("\n");
  }
  return 0;
}

int Run(HANDLE input, const char* file, const char* program) {
  std::FILE* stream = std::fopen(file, "rb");
  if (stream == nullptr) return 2;
  std::string bytes;
  for (int byte = std::fgetc(stream); byte != EOF; byte = std::fgetc(stream)) {
    bytes.push_back(static_cast<char>(byte));
  }
  std::fclose(stream);
  if (!Feed(input, bytes, true)) return 2;

  std::string command = std::string("\"") + program + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process) == 0) {
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 2;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(status);
}

}  // namespace

int main(int argc, char** argv) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "probe") return Probe(input);
  if (mode == "run" && argc == 4) return Run(input, argv[2], argv[3]);
  std::fprintf(stderr, "usage: wine_console_feed probe | run FILE EXE\n");
  return 2;
}
