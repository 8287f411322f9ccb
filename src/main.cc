#ifdef _WIN32
#include "console/windows_stream.h"
#else
#include "console/posix_stream.h"
#endif
#include "driver/inventory.h"

// Arguments are ignored: the questionnaire has nothing to configure.
int main() {
#ifdef _WIN32
  zpti::HandleSource input = zpti::StandardInputSource();
  zpti::HandleSink output = zpti::StandardOutputSink();
#else
  zpti::DescriptorSource input(0);
  zpti::DescriptorSink output(1);
#endif
  zpti::RunInventory(input, output);
  return 0;
}
