// SPDX-License-Identifier: MIT
// Preloaded into zpti by the fault tests. It installs a SIGUSR1 handler
// without SA_RESTART, so that each SIGUSR1 makes a blocked read, write or
// poll fail with EINTR, which the program must retry. zpti installs no
// handler of its own, and a signal left at its default action either ends
// the process or is discarded without interrupting anything.

#include <signal.h>

namespace {

void Ignore(int /*signal*/) {}

struct HandlerInstaller {
  HandlerInstaller() {
    struct sigaction action {};
    action.sa_handler = Ignore;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGUSR1, &action, nullptr);
  }
};

const HandlerInstaller kInstaller;

}  // namespace
