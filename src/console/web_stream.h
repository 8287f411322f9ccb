// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_WEB_STREAM_H_
#define ZPTI_CONSOLE_WEB_STREAM_H_

#include "console/byte_stream.h"

#include <cstdint>
#include <span>
#include <string_view>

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

// Tell the page, for its result panel, the eight pole totals of the score
// table just written and the largest each could have reached (both in pole
// order, E I S N T F J P), the type's index, and then the lines of the
// type's profile one by one.
void TellPageScores(std::span<const std::int16_t, 8> totals,
                    std::span<const std::int16_t, 8> largest, int type);
void TellPageProfileLine(std::string_view line);

// Tell the page, for its answer pad, how many options item `number` offers
// (2 or 3); told just before the item begins.
void TellPageItemOptions(int number, int option_count);

}  // namespace zpti

#endif  // ZPTI_CONSOLE_WEB_STREAM_H_
