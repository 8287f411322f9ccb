#ifndef ZPTI_DRIVER_FAILURE_REPORT_H_
#define ZPTI_DRIVER_FAILURE_REPORT_H_

#include <cstdint>
#include <string_view>

#include "console/console.h"

namespace zpti {

// Carries a reported failure from the failing read back to RunInventory,
// which alone catches it; nothing of the interrupted phase runs after it.
struct FailureReported {
  std::uint16_t code;
};

// Writes the failure report for `message` and `code` after all earlier output
// and ends the run by throwing FailureReported. Never returns.
[[noreturn]] void ReportFailure(Console& console, std::string_view message, std::uint16_t code);

// Reports the failure recorded in `file`: its kind's text, " error in file "
// and the file's name, with the file's error code. Never returns.
[[noreturn]] void ReportFileFailure(Console& console, const ConsoleFile& file);

}  // namespace zpti

#endif  // ZPTI_DRIVER_FAILURE_REPORT_H_
