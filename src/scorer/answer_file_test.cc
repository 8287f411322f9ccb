// SPDX-License-Identifier: MIT
#include "scorer/answer_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <fstream>
#include <string>

namespace zpti::scorer {
namespace {

namespace fs = std::filesystem;

// Checks AnswerFile and AnswerFileSource against real files and folders under the system's
// temporary folder. One test reads a file through both classes, one looks at the errno kept by a
// failed open, and one makes a read fail on a descriptor that opened well. The last opens its
// folder directly, because AnswerFile::Open would refuse it.
TEST(AnswerFile, ReadsAFileInChunksToItsEnd) {
  const fs::path path = fs::temp_directory_path() / ("zpti-answer-" + std::to_string(getpid()));
  const std::string content(10000, '1');
  std::ofstream(path) << content;
  {
    const AnswerFile file = AnswerFile::Open(path);
    ASSERT_GE(file.descriptor(), 0);
    AnswerFileSource source(file.descriptor());
    // The 10000 bytes arrive as 4096, 4096 and 1808; the next read returns 0 and ends the loop.
    std::array<char, 4096> chunk{};
    std::string read;
    while (const std::size_t count = source.Read(chunk)) read.append(chunk.data(), count);
    EXPECT_EQ(read, content);
    EXPECT_EQ(source.error(), 0);
  }
  fs::remove(path);
}

TEST(AnswerFile, TellsWhyItCannotBeOpened) {
  EXPECT_EQ(AnswerFile::Open("/nonexistent/zpti/answers.txt").error(), ENOENT);
  const AnswerFile folder = AnswerFile::Open(fs::temp_directory_path());
  EXPECT_EQ(folder.descriptor(), -1);
  EXPECT_EQ(folder.error(), EISDIR);
}

TEST(AnswerFileSource, AFailedReadEndsTheInputAndIsKept) {
  // A folder's descriptor fails every read.
  const int folder = open(fs::temp_directory_path().c_str(), O_RDONLY);
  ASSERT_GE(folder, 0);
  AnswerFileSource source(folder);
  std::array<char, 16> chunk{};
  EXPECT_EQ(source.Read(chunk), 0u);
  EXPECT_EQ(source.error(), EISDIR);
  // The kept error answers this call without another read.
  EXPECT_EQ(source.Read(chunk), 0u);
  close(folder);
}

}  // namespace
}  // namespace zpti::scorer
