#include "driver/error_kind.h"

#include <array>
#include <cstddef>

namespace zpti {

std::string_view ErrorKindText(ErrorKind kind) {
  // Indexed by the kind's number; all fifteen are kept although the console
  // only ever sets two, because a message is looked up by number.
  static constexpr std::array<std::string_view, 16> kTexts = {
      "",
      "Hard data",
      "Device name",
      "Operation",
      "File system",
      "Device offline",
      "Lost file",
      "File name",
      "Device full",
      "Unknown device",
      "File not found",
      "Protected file",
      "File in use",
      "File not open",
      "Data format",
      "Line too long",
  };
  const auto index = static_cast<std::size_t>(kind);
  return index < kTexts.size() ? kTexts[index] : std::string_view();
}

}  // namespace zpti
