// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_ANSWER_FILE_H_
#define ZPTI_SCORER_ANSWER_FILE_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "console/byte_stream.h"

namespace zpti::scorer {

// What tells one open file from every other: its device (volume) and inode
// (file index) numbers.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of the file open on `descriptor`, or none if the system
// cannot tell.
std::optional<FileIdentity> IdentityOf(int descriptor);

// An answer file open for reading, or the reason it could not be opened.
// Closes what it opened; standard input stays open.
class AnswerFile {
 public:
  // Opens `path` for reading; a folder counts as unreadable (EISDIR).
  static AnswerFile Open(const std::filesystem::path& path);
  // The process's standard input, in binary mode.
  static AnswerFile StandardInput();

  AnswerFile(AnswerFile&& other) noexcept;
  AnswerFile& operator=(AnswerFile&&) = delete;
  AnswerFile(const AnswerFile&) = delete;
  AnswerFile& operator=(const AnswerFile&) = delete;
  ~AnswerFile();

  // The descriptor, or -1 when it could not be opened.
  int descriptor() const { return descriptor_; }
  // The errno of the failed open, or 0.
  int error() const { return error_; }

 private:
  AnswerFile(int descriptor, int error, bool owned)
      : descriptor_(descriptor), error_(error), owned_(owned) {}

  int descriptor_;
  int error_;
  // Whether the descriptor is closed with this object.
  bool owned_;
};

// Reads a descriptor in the chunks the console asks for, as a byte source of
// constant memory. A read that fails ends the input, as it does for zpti,
// and is remembered: the answer set then counts as unreadable.
class AnswerFileSource : public ByteSource {
 public:
  explicit AnswerFileSource(int descriptor) : descriptor_(descriptor) {}
  std::size_t Read(std::span<char> buffer) override;
  // The errno of the read that failed, or 0 if every read worked.
  int error() const { return error_; }

 private:
  int descriptor_;
  int error_ = 0;
};

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_ANSWER_FILE_H_
