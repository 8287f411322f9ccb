// SPDX-License-Identifier: MIT
#include "console/web_stream.h"

#include "console/standard_streams.h"

#include <emscripten.h>

#include <algorithm>
#include <climits>

// The page's side of each call is a function on the module object, set by
// the page before it starts main. The bytes are copied out of the heap at
// once: the terminal may draw them later, and the heap is reused.

// Resolves with the number of bytes put into `buffer`, 0 for the end. The
// bound is kept where the heap is written: bytes the page hands over beyond
// `size` are dropped, not written past the buffer.
EM_ASYNC_JS(int, zpti_page_read, (char* buffer, int size), {
  const bytes = (await Module.zptiRead(size)).subarray(0, size);
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});

EM_JS(void, zpti_page_write, (const char* bytes, int size),
      { Module.zptiWrite(HEAPU8.slice(bytes, bytes + size)); });

EM_JS(void, zpti_page_phase, (int phase), { Module.zptiPhase(phase); });

EM_JS(void, zpti_page_item, (int number), { Module.zptiItem(number); });

EM_JS(void, zpti_page_end, (int end, int error_code), { Module.zptiEnd(end, error_code); });

EM_JS(void, zpti_page_scores, (const std::int16_t* totals, const std::int16_t* largest, int type), {
  Module.zptiScores(Array.from(HEAP16.subarray(totals >> 1, (totals >> 1) + 8)),
                    Array.from(HEAP16.subarray(largest >> 1, (largest >> 1) + 8)), type);
});

EM_JS(void, zpti_page_profile_line, (const char* text, int size),
      { Module.zptiProfileLine(HEAPU8.slice(text, text + size)); });

EM_JS(void, zpti_page_item_options, (int number, int option_count),
      { Module.zptiItemOptions(number, option_count); });

namespace zpti {

std::size_t WebSource::Read(std::span<char> buffer) {
  if (buffer.empty()) return 0;
  const auto size = static_cast<int>(std::min<std::size_t>(buffer.size(), INT_MAX));
  const int count = zpti_page_read(buffer.data(), size);
  return count <= 0 ? 0 : static_cast<std::size_t>(count);
}

void WebSink::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto size = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
    zpti_page_write(bytes.data(), size);
    bytes.remove_prefix(static_cast<std::size_t>(size));
  }
}

ByteSource& StandardInput() {
  static WebSource input;
  return input;
}

ByteSink& StandardOutput() {
  static WebSink output;
  return output;
}

void TellPagePhase(int phase) {
  zpti_page_phase(phase);
}

void TellPageItem(int number) {
  zpti_page_item(number);
}

void TellPageEnd(int end, int error_code) {
  zpti_page_end(end, error_code);
}

void TellPageScores(std::span<const std::int16_t, 8> totals,
                    std::span<const std::int16_t, 8> largest, int type) {
  zpti_page_scores(totals.data(), largest.data(), type);
}

void TellPageProfileLine(std::string_view line) {
  zpti_page_profile_line(line.data(), static_cast<int>(line.size()));
}

void TellPageItemOptions(int number, int option_count) {
  zpti_page_item_options(number, option_count);
}

}  // namespace zpti
