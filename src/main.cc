// SPDX-License-Identifier: MIT
#include "console/standard_streams.h"
#include "driver/inventory.h"

// Arguments are ignored: the questionnaire has nothing to configure.
int main() {
  zpti::RunInventory(zpti::StandardInput(), zpti::StandardOutput());
  return 0;
}
