// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_OUTPUT_H_
#define ZPTI_SCORER_OUTPUT_H_

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scorer/answer_file.h"

namespace zpti::scorer {

// Where the table goes: standard output, or a file that appears whole or not
// at all. A file is written under a temporary name in the same folder and
// renamed over its own name by Commit; until then, and if anything fails,
// the file keeps what it held before.
class Output {
 public:
  // Standard output, in binary mode.
  Output();
  // A temporary file beside `path`; failed() tells whether it could be made.
  explicit Output(const std::filesystem::path& path);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  // Removes the temporary file if Commit did not rename it.
  ~Output();

  // Appends `text`, writing out whenever a good piece has gathered.
  void Write(std::string_view text);
  // Writes out what has gathered, so that a reader sees every row so far.
  void Flush();
  // Writes out the rest and, for a file, puts it in place. False when
  // anything failed; error() says what.
  bool Commit();

  // Whether a write or the set-up failed.
  bool failed() const { return !error_.empty(); }
  // What failed, naming the file, or empty.
  const std::string& error() const { return error_; }
  // The temporary file's identity, so that a walk of its folder can pass it
  // over; none for standard output.
  const std::optional<FileIdentity>& temporary_identity() const { return temporary_identity_; }

 private:
  void Fail(std::string what);

  int descriptor_ = 1;
  std::filesystem::path path_;
  std::filesystem::path temporary_;
  std::optional<FileIdentity> temporary_identity_;
  std::string buffer_;
  std::string error_;
};

// Writes `text` to standard error, as far as it goes.
void WriteDiagnostic(std::string_view text);

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_OUTPUT_H_
