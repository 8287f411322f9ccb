#include "console/posix_stream.h"
#include "driver/inventory.h"

// Arguments are ignored: the questionnaire has nothing to configure.
int main() {
  zpti::DescriptorSource input(0);
  zpti::DescriptorSink output(1);
  zpti::RunInventory(input, output);
  return 0;
}
