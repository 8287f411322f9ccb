// SPDX-License-Identifier: MIT
#ifndef ZPTI_CONSOLE_ERROR_KIND_H_
#define ZPTI_CONSOLE_ERROR_KIND_H_

#include <cstdint>
#include <string_view>

namespace zpti {

// What went wrong in a console file; the numbers are the ones users see quoted.
enum class ErrorKind : std::uint8_t {
  kNone = 0,
  kHardData,
  kDeviceName,
  kOperation,
  kFileSystem,
  kDeviceOffline,
  kLostFile,
  kFileName,
  kDeviceFull,
  kUnknownDevice,
  kFileNotFound,
  kProtectedFile,
  kFileInUse,
  kFileNotOpen,
  kDataFormat,
  kLineTooLong,
};

// The longest text of an error kind.
inline constexpr std::size_t kLongestErrorKindText = 15;

// The fixed text of `kind`, such as "Data format"; empty for kNone.
std::string_view ErrorKindText(ErrorKind kind);

}  // namespace zpti

#endif  // ZPTI_CONSOLE_ERROR_KIND_H_
