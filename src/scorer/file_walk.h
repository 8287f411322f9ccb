// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_FILE_WALK_H_
#define ZPTI_SCORER_FILE_WALK_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zpti::scorer {

// Where one answer set comes from.
struct AnswerSetPlace {
  enum class Kind : std::uint8_t {
    // Standard input, for the path "-".
    kStandardInput,
    // A file to open; opening it may still fail.
    kFile,
    // A folder that could not be listed: the set counts as unreadable.
    kUnlistable,
  };
  Kind kind = Kind::kFile;
  // The identifier in the rows: the path as given, or below a folder as given.
  std::string name;
  std::filesystem::path path;
  // Why the folder could not be listed, when kUnlistable.
  std::string reason;
};

// How many names a folder's listing holds at a time.
inline constexpr std::size_t kNameWindow = 4096;

// Hands `visit` the answer set of `operand`: "-" is standard input, a
// folder gives every regular file below it, anything else is a file. A
// folder's entries go in the byte order of their names, each subfolder's
// files at the subfolder's place; symbolic links to files are followed, those
// to folders are not, and other entries are passed over. The names are taken
// `window` at a time, the folder being read again for each window, so that
// memory stays bounded however many entries a folder has.
void WalkAnswerSets(std::string_view operand,
                    const std::function<void(const AnswerSetPlace&)>& visit,
                    std::size_t window = kNameWindow);

// `path` as the rows show it: its bytes on POSIX systems, UTF-8 on Windows.
std::string DisplayName(const std::filesystem::path& path);

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_FILE_WALK_H_
