// SPDX-License-Identifier: MIT
#ifndef ZPTI_DRIVER_FAILURE_REPORT_H_
#define ZPTI_DRIVER_FAILURE_REPORT_H_

#include <cstdint>
#include <string_view>

#include "console/byte_stream.h"
#include "console/console.h"

namespace zpti {

// Where the run stood at a failure, for the position line of the report.
struct FailurePosition {
  // The phase that was running, counted from 1.
  std::uint16_t phase = 0;
  // Where the console's input stood.
  ReadPosition input;
};

// Writes the failure report for `message` and `code` straight to `output`,
// in one piece. REQUIRES: all earlier output has been written to `output`.
void ReportFailure(ByteSink& output, std::string_view message, std::uint16_t code,
                   const FailurePosition& position);

// Reports the failure recorded in `file`: its kind's text, " error in file "
// and the file's name, with the file's error code.
void ReportFileFailure(ByteSink& output, const ConsoleFile& file, const FailurePosition& position);

}  // namespace zpti

#endif  // ZPTI_DRIVER_FAILURE_REPORT_H_
