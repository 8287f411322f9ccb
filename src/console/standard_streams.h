// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_STANDARD_STREAMS_H_
#define ZPTI_CONSOLE_STANDARD_STREAMS_H_

#include "console/byte_stream.h"

namespace zpti {

// The process's standard input and output, as the console reads and writes
// them. Each platform's stream file defines both; the build picks the file.
ByteSource& StandardInput();
ByteSink& StandardOutput();

}  // namespace zpti

#endif  // ZPTI_CONSOLE_STANDARD_STREAMS_H_
