#ifndef ZPTI_TEXTS_TEXT_LINES_H_
#define ZPTI_TEXTS_TEXT_LINES_H_

#include <span>
#include <string_view>

#include "console/console.h"

namespace zpti {

// Writes each of `lines` followed by a line end; an empty line is a line end alone.
inline void WriteLines(Console& console, std::span<const std::string_view> lines) {
  for (const std::string_view line : lines) {
    console.WriteText(line);
    console.WriteLineEnd();
  }
}

}  // namespace zpti

#endif  // ZPTI_TEXTS_TEXT_LINES_H_
