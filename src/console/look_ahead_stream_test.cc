// SPDX-License-Identifier: MIT
#include "console/look_ahead_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "support/string_stream.h"

namespace zpti {
namespace {

// An input of a given kind over a byte string, as the system would hand it
// over: a file, a pipe, a terminal or a datagram socket. It keeps what the
// next reader of the input would get, and every call made of it.
class FakeSystem : public StreamSystem {
 public:
  struct Options {
    StreamKind kind = StreamKind::kSeekable;
    // Most bytes a read or a look hands over at a time; for kChunks, the
    // size of each datagram, whose unread rest a read drops.
    std::size_t piece = 4096;
    // Whether a look is refused; how many looks first find nothing there yet.
    bool peek_refused = false;
    int empty_peeks = 0;
    // Whether a terminal is in line mode, which ends a read at a line feed.
    bool line_mode = true;
    LineEcho echo = LineEcho::kLineFeedShown;
    // The read, counted from 1, that fails; 0 for none.
    std::size_t failing_read = 0;
  };

  FakeSystem(std::string_view input, Options options) : input_(input), options_(options) {}

  StreamKind Kind() override {
    ++kind_calls_;
    return options_.kind;
  }
  std::size_t Read(std::span<char> buffer) override {
    read_sizes_.push_back(buffer.size());
    if (read_sizes_.size() == options_.failing_read) return 0;
    std::size_t count = std::min(Available(), buffer.size());
    if (options_.kind == StreamKind::kTerminal && options_.line_mode) {
      const std::size_t line_end = input_.find('\n', position_);
      if (line_end != std::string_view::npos) count = std::min(count, line_end + 1 - position_);
    }
    std::copy_n(input_.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer.begin());
    // A datagram's unread rest is gone.
    position_ += options_.kind == StreamKind::kChunks ? Available() : count;
    return count;
  }
  std::optional<std::size_t> Peek(std::span<char> buffer) override {
    EXPECT_EQ(options_.kind, StreamKind::kPeekable) << "only a peekable input is looked into";
    ++peeks_;
    if (options_.peek_refused) return std::nullopt;
    if (options_.empty_peeks > 0) {
      --options_.empty_peeks;
      return 0;
    }
    const std::size_t count = std::min(Available(), buffer.size());
    std::copy_n(input_.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer.begin());
    return count;
  }
  void SeekBack(std::size_t count) override {
    EXPECT_EQ(options_.kind, StreamKind::kSeekable) << "only a seekable input is sought";
    EXPECT_LE(count, position_) << "sought back before the start";
    position_ -= std::min(count, position_);
  }
  bool InLineMode() override { return options_.line_mode; }
  LineEcho Echo() override { return options_.echo; }

  // What the next reader of the input gets.
  std::string_view rest() const { return input_.substr(position_); }
  // The size asked for by each read, in order.
  const std::vector<std::size_t>& read_sizes() const { return read_sizes_; }
  int kind_calls() const { return kind_calls_; }
  int peeks() const { return peeks_; }

 private:
  std::size_t Available() const { return std::min(options_.piece, input_.size() - position_); }

  std::string_view input_;
  Options options_;
  std::size_t position_ = 0;
  std::vector<std::size_t> read_sizes_;
  int kind_calls_ = 0;
  int peeks_ = 0;
};

using Options = FakeSystem::Options;

// Every way the stream reads an input that can leave the rest exactly.
struct Feed {
  const char* name;
  Options options;
};
const Feed kExactFeeds[] = {
    {"file", {.kind = StreamKind::kSeekable}},
    {"file in pieces of 3", {.kind = StreamKind::kSeekable, .piece = 3}},
    {"pipe", {.kind = StreamKind::kPeekable}},
    {"pipe in pieces of 2", {.kind = StreamKind::kPeekable, .piece = 2}},
    {"pipe that is empty at first", {.kind = StreamKind::kPeekable, .empty_peeks = 2}},
    {"pipe that refuses a look", {.kind = StreamKind::kPeekable, .peek_refused = true}},
    {"terminal in line mode", {.kind = StreamKind::kTerminal}},
    {"terminal out of line mode", {.kind = StreamKind::kTerminal, .line_mode = false}},
};

// Makes the reads of `reads` ('n' a number, 'c' a character) until one
// fails, then finishes the console; returns each number or character read.
std::string ReadAndFinish(ByteSource& source, std::string_view reads) {
  test::StringSink sink;
  auto storage = std::make_unique<ConsoleStorage>();
  Console console = OpenConsole(source, sink, *storage);
  std::string got;
  try {
    for (const char read : reads) {
      got += read == 'n' ? std::to_string(console.ReadNumber(-32767, 32767))
                         : std::string(1, console.ReadChar());
      got += ',';
    }
  } catch (const ConsoleFailure& failure) {
    got += std::to_string(failure.file.error_code);
  }
  console.Finish();
  return got;
}

TEST(LookAheadStreamTest, TheNextReaderGetsExactlyTheInputAfterTheLastLineTaken) {
  static const struct {
    std::string input;
    std::string reads;
    std::string got;
    std::string rest;
  } kCases[] = {
      {"1\nREST\n", "n", "1,", "REST\n"},
      {"1 2\n3\nREST", "nnn", "1,2,3,", "REST"},
      {"\n  \n1\r\nY\r\nREST\r\n", "ncc", "1, ,Y,", "REST\r\n"},
      {std::string(200, 'a') + "\nREST", "c", "a,", "REST"},
      {"12\x1a"
       "3\nREST\n",
       "nn", "12,1114", "REST\n"},
      {"x 1\nREST", "n", "1114", "REST"},
      {"1\n2", "nn", "1,2,", ""},
      {"", "n", "1103", ""},
  };
  for (const Feed& feed : kExactFeeds) {
    for (const auto& test : kCases) {
      FakeSystem system(test.input, feed.options);
      LookAheadStream stream(system);
      EXPECT_EQ(ReadAndFinish(stream, test.reads), test.got) << feed.name << ": " << test.input;
      EXPECT_EQ(system.rest(), test.rest) << feed.name << ": " << test.input;
      EXPECT_EQ(system.kind_calls(), 1) << feed.name;
    }
  }
}

TEST(LookAheadStreamTest, ADatagramLosesTheRestOfTheLastOneRead) {
  // Datagrams of 4 bytes: "1\n2\n", "REST", "MORE".
  FakeSystem system("1\n2\nREST", {.kind = StreamKind::kChunks, .piece = 4});
  LookAheadStream stream(system);
  EXPECT_EQ(ReadAndFinish(stream, "n"), "1,");
  EXPECT_EQ(system.rest(), "REST");
  FakeSystem later("1\n2\nREST", {.kind = StreamKind::kChunks, .piece = 4});
  LookAheadStream later_stream(later);
  EXPECT_EQ(ReadAndFinish(later_stream, "nn"), "1,2,");
  EXPECT_EQ(later.rest(), "REST");
  EXPECT_EQ(later.read_sizes(), std::vector<std::size_t>{kInputChunkSize});
}

TEST(LookAheadStreamTest, ReadsOneByteWhereMoreWouldTakeMoreThanTheLinesUsed) {
  static const struct {
    const char* name;
    Options options;
    // Looks made, and reads of one byte, for the input "12\n".
    int peeks;
    std::vector<std::size_t> read_sizes;
  } kCases[] = {
      {"terminal out of line mode",
       {.kind = StreamKind::kTerminal, .line_mode = false},
       0,
       {1, 1, 1}},
      // Refused once, a look is not tried again.
      {"pipe that refuses a look",
       {.kind = StreamKind::kPeekable, .peek_refused = true},
       1,
       {1, 1, 1}},
      // Nothing there yet: one byte waits for the input, and is taken; the
      // next look finds the rest.
      {"pipe that is empty at first", {.kind = StreamKind::kPeekable, .empty_peeks = 1}, 2, {1}},
  };
  for (const auto& test : kCases) {
    FakeSystem system("12\n", test.options);
    LookAheadStream stream(system);
    std::array<char, 64> buffer{};
    std::string got;
    while (got.size() < 3) {
      const std::size_t count = stream.Read(buffer);
      ASSERT_GT(count, 0U) << test.name;
      got.append(buffer.data(), count);
    }
    EXPECT_EQ(got, "12\n") << test.name;
    EXPECT_EQ(system.peeks(), test.peeks) << test.name;
    EXPECT_EQ(system.read_sizes(), test.read_sizes) << test.name;
  }
}

TEST(LookAheadStreamTest, AFailedConsumeIsTheEnd) {
  // The input comes in pieces of 2: "1\n" is looked at and delivered; the
  // read that consumes it fails. Looking again would deliver it twice.
  FakeSystem system("1\n2\nREST", {.kind = StreamKind::kPeekable, .piece = 2, .failing_read = 1});
  LookAheadStream stream(system);
  EXPECT_EQ(ReadAndFinish(stream, "nn"), "1,1114");
  EXPECT_EQ(system.read_sizes(), std::vector<std::size_t>{2});
  EXPECT_EQ(system.peeks(), 1);
  // Nothing was consumed, and the stream asks no more of the input.
  EXPECT_EQ(system.rest(), "1\n2\nREST");
  std::array<char, 8> buffer{};
  EXPECT_EQ(stream.Read(buffer), 0U);
  EXPECT_EQ(system.read_sizes().size(), 1U);
}

TEST(LookAheadStreamTest, TheHandBackConsumesThroughTheScratchItIsGiven) {
  static const struct {
    std::size_t scratch;
    std::vector<std::size_t> read_sizes;
  } kCases[] = {
      {64, {4}},
      {3, {3, 1}},
      {1, {1, 1, 1, 1}},
  };
  for (const auto& test : kCases) {
    FakeSystem system("1\n2\nREST", {.kind = StreamKind::kPeekable});
    LookAheadStream stream(system);
    std::array<char, 64> buffer{};
    ASSERT_EQ(stream.Read(buffer), 8U);
    std::vector<char> scratch(test.scratch);
    stream.Unread(4, scratch);
    EXPECT_EQ(system.rest(), "REST") << test.scratch;
    EXPECT_EQ(system.read_sizes(), test.read_sizes) << test.scratch;
    // Only once.
    stream.Unread(0, scratch);
    EXPECT_EQ(system.rest(), "REST") << test.scratch;
  }
}

TEST(LookAheadStreamTest, OnlyATerminalShowsItsEcho) {
  static const struct {
    StreamKind kind;
    LineEcho system_echo;
    LineEcho expected;
  } kCases[] = {
      {StreamKind::kTerminal, LineEcho::kLineFeedShown, LineEcho::kLineFeedShown},
      {StreamKind::kTerminal, LineEcho::kLineFeedHidden, LineEcho::kLineFeedHidden},
      {StreamKind::kTerminal, LineEcho::kNotTyped, LineEcho::kNotTyped},
      {StreamKind::kSeekable, LineEcho::kLineFeedHidden, LineEcho::kNotTyped},
      {StreamKind::kPeekable, LineEcho::kLineFeedHidden, LineEcho::kNotTyped},
      {StreamKind::kChunks, LineEcho::kLineFeedHidden, LineEcho::kNotTyped},
  };
  for (const auto& test : kCases) {
    FakeSystem system("1\n", {.kind = test.kind, .echo = test.system_echo});
    LookAheadStream stream(system);
    std::array<char, 8> buffer{};
    ASSERT_EQ(stream.Read(buffer), 2U);
    EXPECT_EQ(stream.Echo(), test.expected) << static_cast<int>(test.kind);
  }
}

}  // namespace
}  // namespace zpti
