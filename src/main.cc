#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "console/windows_stream.h"
#else
#include "console/posix_stream.h"
#endif
#include "driver/inventory.h"

// Arguments are ignored: the questionnaire has nothing to configure.
int main() {
#ifdef _WIN32
  zpti::HandleSource input(GetStdHandle(STD_INPUT_HANDLE));
  zpti::HandleSink output(GetStdHandle(STD_OUTPUT_HANDLE));
#else
  zpti::DescriptorSource input(0);
  zpti::DescriptorSink output(1);
#endif
  zpti::RunInventory(input, output);
  return 0;
}
