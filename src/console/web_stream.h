// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_WEB_STREAM_H_
#define ZPTI_CONSOLE_WEB_STREAM_H_

#include "console/byte_stream.h"

namespace zpti {

// Reads what the web page hands over: a typed line with its line feed, what
// was typed before a Ctrl-D, or the end. A read suspends the program until
// the page has something (the page's JavaScript runs meanwhile); the end,
// once handed over, stays. In the web build, StandardInput() is one of these
// and StandardOutput() a WebSink.
class WebSource : public ByteSource {
 public:
  std::size_t Read(std::span<char> buffer) override;
};

// Hands every byte written to the page, which shows it in its terminal.
class WebSink : public ByteSink {
 public:
  void Write(std::string_view bytes) override;
};

// Tell the page, for its progress line, that a phase (numbered as in the
// failure report) or an item (1 to 50) begins, and how the run ended: 0
// complete, 1 after a failure report with `error_code`, 2 without memory.
void TellPagePhase(int phase);
void TellPageItem(int number);
void TellPageEnd(int end, int error_code);

}  // namespace zpti

#endif  // ZPTI_CONSOLE_WEB_STREAM_H_
