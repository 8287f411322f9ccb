// SPDX-License-Identifier: MIT
#include "console/console.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "support/string_stream.h"

namespace zpti {
namespace {

using test::StringSink;
using test::StringSource;

// A console over a byte string, with every failure turned into its code.
class ConsoleHarness {
 public:
  explicit ConsoleHarness(std::string input, std::size_t piece_size = 4096,
                          LineEcho echo = LineEcho::kNotTyped)
      : input_(std::move(input)),
        source_(input_, piece_size, echo),
        storage_(std::make_unique<ConsoleStorage>()),
        console_(OpenConsole(source_, sink_, *storage_)) {}

  // The value read, or the code of the failure that ended the run.
  std::variant<std::int16_t, std::uint16_t> Number(std::int16_t low = -32767,
                                                   std::int16_t high = 32767) {
    try {
      return console_.ReadNumber(low, high);
    } catch (const ConsoleFailure& failure) {
      return failure.file.error_code;
    }
  }
  std::variant<char, std::uint16_t> Char() {
    try {
      return console_.ReadChar();
    } catch (const ConsoleFailure& failure) {
      return failure.file.error_code;
    }
  }
  Console& console() { return console_; }
  const StringSink& sink() const { return sink_; }
  const StringSource& source() const { return source_; }

 private:
  std::string input_;
  StringSource source_;
  StringSink sink_;
  std::unique_ptr<ConsoleStorage> storage_;
  Console console_;
};

using NumberResult = std::variant<std::int16_t, std::uint16_t>;
NumberResult Value(std::int16_t value) {
  return value;
}
NumberResult Code(std::uint16_t code) {
  return code;
}

TEST(ConsoleReadNumberTest, ReadsOneTokenAndConvertsIt) {
  // The number form itself is ConvertNumberToken's; here, what makes a
  // token, and that its value is checked against the bounds given.
  static const struct {
    std::string line;
    std::int16_t low;
    std::int16_t high;
    NumberResult expected;
  } kCases[] = {
      {"2", -32767, 32767, Value(2)},
      {"16#1F", -32767, 32767, Value(31)},
      {"  \t\f 7", -32767, 32767, Value(7)},
      {"4", 1, 3, Code(kBadNumberCode)},
      {"-32768", -32768, 32767, Value(-32768)},
      // Letters, signs and "#" belong to the token, and make it a bad number
      // where they do not fit the form.
      {"2a", -32767, 32767, Code(kBadNumberCode)},
      {"3-1", -32767, 32767, Code(kBadNumberCode)},
      {"x", -32767, 32767, Code(kBadNumberCode)},
      {".5", -32767, 32767, Code(kBadNumberCode)},
      // The letters at the ends of their ranges are token characters; the
      // characters just outside them are not, and end it.
      {"36#Z", -32767, 32767, Value(35)},
      {"36#z", -32767, 32767, Value(35)},
      {"11#A", -32767, 32767, Value(10)},
      {"11#a", -32767, 32767, Value(10)},
      {"Z", -32767, 32767, Code(kBadNumberCode)},
      {"a", -32767, 32767, Code(kBadNumberCode)},
      {"3@", -32767, 32767, Value(3)},
      {"3[", -32767, 32767, Value(3)},
      {"3`", -32767, 32767, Value(3)},
      {"@3", -32767, 32767, Code(kBadNumberCode)},
      // Characters beyond 'z' end a token like any other non-token character.
      {"3{", -32767, 32767, Value(3)},
      {"3~", -32767, 32767, Value(3)},
      {"3\xff", -32767, 32767, Value(3)},
      // Tokens of 29, 30 and 31 characters, signs counted.
      {std::string(28, '0') + "3", -32767, 32767, Value(3)},
      {std::string(29, '0') + "3", -32767, 32767, Value(3)},
      {std::string("+").append(28, '0').append("3"), -32767, 32767, Value(3)},
      {std::string(30, '0') + "3", -32767, 32767, Code(kLongTokenCode)},
      {std::string("-").append(29, '0').append("3"), -32767, 32767, Code(kLongTokenCode)},
      // A token within the length limit but out of range is a bad number.
      {std::string(30, '9'), -32767, 32767, Code(kBadNumberCode)},
      {std::string(100000, '9'), -32767, 32767, Code(kLongTokenCode)},
  };
  for (const auto& test : kCases) {
    ConsoleHarness harness(test.line + "\n");
    EXPECT_EQ(harness.Number(test.low, test.high), test.expected)
        << "line: " << test.line.substr(0, 40) << " in " << test.low << ".." << test.high;
  }
}

// One input, then the results of the reads made on it in turn: 'n' for a
// number read, 'c' for a character read.
struct ReadSequence {
  std::string input;
  std::string reads;
  std::vector<std::variant<std::int16_t, std::uint16_t, char>> expected;
};

// Makes the reads named in `reads` ('n' a number, 'c' a character) until
// one fails, and returns their results.
std::vector<std::variant<std::int16_t, std::uint16_t, char>> MakeReads(ConsoleHarness& harness,
                                                                       std::string_view reads) {
  std::vector<std::variant<std::int16_t, std::uint16_t, char>> results;
  for (const char read : reads) {
    auto& got = results.emplace_back();
    if (read == 'n') {
      std::visit([&](auto value) { got = value; }, harness.Number());
    } else {
      std::visit([&](auto value) { got = value; }, harness.Char());
    }
    if (got.index() == 1) break;  // A failure ends the run.
  }
  return results;
}

void CheckSequences(const std::vector<ReadSequence>& sequences, std::size_t piece_size) {
  for (const ReadSequence& sequence : sequences) {
    ConsoleHarness harness(sequence.input, piece_size);
    const auto got = MakeReads(harness, sequence.reads);
    ASSERT_EQ(sequence.reads.size(), sequence.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i], sequence.expected[i]) << "input: " << sequence.input.substr(0, 40)
                                              << " read " << i << " pieces of " << piece_size;
    }
  }
}

using R = std::variant<std::int16_t, std::uint16_t, char>;
R N(std::int16_t value) {
  return value;
}
R F(std::uint16_t code) {
  return code;
}
R C(char c) {
  return c;
}

const std::vector<ReadSequence>& LookAheadSequences() {
  static const std::vector<ReadSequence> kSequences = {
      // Several answers on a line; what follows stays for the next read.
      {"1 2 2\n", "nnn", {N(1), N(2), N(2)}},
      {"1.5\n", "nn", {N(1), F(kBadNumberCode)}},
      {"2,3\n", "nn", {N(2), F(kBadNumberCode)}},
      {"1.5\n", "ncc", {N(1), C('.'), C('5')}},
      // Empty lines and lines of blanks are passed over.
      {"\n   \n\t\n3\n", "n", {N(3)}},
      // The line end after a number stays pending for a character read.
      {"2\nY\n", "ncc", {N(2), C(' '), C('Y')}},
      {"y\n", "cc", {C('y'), C(' ')}},
      {"7 1\n", "nn", {N(7), N(1)}},
      // CR LF line ends; a lone carriage return is an ordinary character.
      {"3\r\n4\r\n", "nn", {N(3), N(4)}},
      {"3\r\nY", "ncc", {N(3), C(' '), C('Y')}},
      {"3\r4\n", "nn", {N(3), F(kBadNumberCode)}},
      {"Y\r", "cc", {C('Y'), C('\r')}},
      // A last line without a line feed is still read.
      {"5", "nn", {N(5), F(kBadNumberCode)}},
      {"Y", "ccc", {C('Y'), C(' '), F(kEndOfInputCode)}},
  };
  return kSequences;
}

const std::vector<ReadSequence>& EndOfInputSequences() {
  static const std::vector<ReadSequence> kSequences = {
      {"", "n", {F(kEndOfInputCode)}},
      {"", "c", {F(kEndOfInputCode)}},
      {"\x1a", "n", {F(kEndOfInputCode)}},
      {"\x1a"
       "1\n",
       "n",
       {F(kEndOfInputCode)}},
      {"1\n\x1a", "nn", {N(1), F(kBadNumberCode)}},
      {"1\n", "nn", {N(1), F(kBadNumberCode)}},
      {"1\n\n\n", "nn", {N(1), F(kBadNumberCode)}},
      {"1\n\x1a", "ncc", {N(1), C(' '), F(kEndOfInputCode)}},
      {"Y\x1a\n", "ccc", {C('Y'), C(' '), F(kEndOfInputCode)}},
      {"12\x1a"
       "3\n",
       "nn",
       {N(12), F(kBadNumberCode)}},
      {"   \x1a", "n", {F(kBadNumberCode)}},
      // Once the end is met it stays; nothing after it is read.
      {"\x1a\n5\n", "c", {F(kEndOfInputCode)}},
  };
  return kSequences;
}

const std::vector<ReadSequence>& LongLineSequences() {
  static const std::vector<ReadSequence> kSequences = {
      // The 126th character is kept, the 127th is not.
      {std::string(124, ' ') + "7\n8\n", "n", {N(7)}},
      {std::string(125, ' ') + "7\n8\n", "n", {N(7)}},
      {std::string(126, ' ') + "7\n8\n", "n", {N(8)}},
      {std::string(123, ' ') + "12345\n", "n", {N(123)}},
      {std::string(125, ' ') + "9\r\nY", "ncc", {N(9), C(' '), C('Y')}},
      {std::string(126, ' ') + "\r\n5\n", "n", {N(5)}},
      {std::string(126, 'y') + "NNNN\nY", "c", {C('y')}},
      {std::string(200000, 'x') + "\n4\n", "cc", {C('x'), C('x')}},
      // The rest of a long line is dropped before the next line is read.
      {std::string(126, 'a') + std::string(1000, 'Y') + "\nN", std::string(128, 'c'),
       [] {
         std::vector<R> expected(126, C('a'));
         expected.push_back(C(' '));
         expected.push_back(C('N'));
         return expected;
       }()},
  };
  return kSequences;
}

TEST(ConsoleReadTest, LookAheadAndLines) {
  for (const std::size_t piece : {4096, 1, 2, 3}) CheckSequences(LookAheadSequences(), piece);
}

TEST(ConsoleReadTest, EndOfInput) {
  // Pieces of 0 are handed out as pieces of 1.
  for (const std::size_t piece : {4096, 1, 0}) CheckSequences(EndOfInputSequences(), piece);
}

TEST(ConsoleReadTest, LongLinesKeepTheirFirst126Characters) {
  for (const std::size_t piece : {65536, 1, 7}) CheckSequences(LongLineSequences(), piece);
}

TEST(ConsoleReadTest, LinesOf125To127CharactersAndTheirPosition) {
  static const struct {
    std::string line;
    std::string kept;
  } kCases[] = {
      {std::string(125, 'a'), std::string(125, 'a')},
      {std::string(126, 'a'), std::string(126, 'a')},
      {std::string(127, 'a'), std::string(126, 'a')},
      {std::string(125, 'a') + "\r", std::string(125, 'a')},
      {std::string(126, 'a') + "\r", std::string(126, 'a')},
      // A carriage return not followed by the line feed is a character and
      // counts against the limit.
      {std::string(125, 'a') + "\rx", std::string(125, 'a') + "\r"},
      {std::string(126, 'a') + "\rx", std::string(126, 'a')},
      // Split after the carriage return (pieces of 61), which is held back
      // until the next piece shows no line feed follows: kept once, in place.
      {std::string(60, 'a') + "\r" + std::string(100, 'b'),
       std::string(60, 'a') + "\r" + std::string(65, 'b')},
  };
  for (const auto& test : kCases) {
    for (const std::size_t piece : {4096, 1, 61, 125, 126, 127}) {
      ConsoleHarness harness(test.line + "\nN", piece);
      std::string read;
      for (std::size_t i = 0; i < test.kept.size(); ++i) {
        std::visit([&](auto c) { read += static_cast<char>(c); }, harness.Char());
      }
      EXPECT_EQ(read, test.kept) << test.line.size() << " pieces of " << piece;
      const ReadPosition position = harness.console().Position();
      EXPECT_EQ(position.line, 1U);
      EXPECT_EQ(position.column, test.kept.size());
      EXPECT_EQ(position.line_length, test.kept.size());
      EXPECT_EQ(harness.Char(), (std::variant<char, std::uint16_t>(' ')));
      EXPECT_EQ(harness.Char(), (std::variant<char, std::uint16_t>('N')));
      EXPECT_EQ(harness.console().Position().line, 2U);
    }
  }
}

TEST(ConsoleFinishTest, HandsBackTheInputAfterTheLastLineTaken) {
  static const struct {
    std::string input;
    std::string reads;
    std::string rest;
  } kCases[] = {
      {"1\n", "", "1\n"},
      {"1\nREST\n", "n", "REST\n"},
      // Only the line that holds the number is taken, its line end included.
      {"1 2\n3\n", "n", "3\n"},
      {"2\nY\n", "n", "Y\n"},
      {"\n  \n1\nREST", "n", "REST"},
      {"1\r\n2\r\nREST\r\n", "nn", "REST\r\n"},
      {"1\r\n\rREST", "n", "\rREST"},
      // A line is taken whole, however little of it is kept.
      {std::string(200, 'a') + "\nREST", "c", "REST"},
      {std::string(126, 'a') + "\r\nREST", "c", "REST"},
      // So is a line that byte 26 ends, before or after other characters.
      {"12\x1a"
       "3\nREST\n",
       "nn", "REST\n"},
      {"\x1a\nREST", "n", "REST"},
      // A failed read takes its line too.
      {"x 1\nREST", "n", "REST"},
      // A last line without a line feed leaves nothing.
      {"1\n2", "nn", ""},
      {"Y", "ccc", ""},
      {"", "n", ""},
  };
  for (const auto& test : kCases) {
    for (const std::size_t piece : {4096, 1, 2, 3, 127, 128}) {
      ConsoleHarness harness(test.input, piece);
      MakeReads(harness, test.reads);
      harness.console().Finish();
      EXPECT_EQ(harness.source().rest(), test.rest)
          << "input: " << test.input.substr(0, 20) << " pieces of " << piece;
    }
  }
}

TEST(ConsoleReadTest, ATypedLineEndsOnTheScreenHoweverItEnded) {
  static const struct {
    LineEcho echo;
    std::string input;
    std::string reads;
    std::string written;
  } kCases[] = {
      // Input that is not typed gets nothing written for it.
      {LineEcho::kNotTyped, "1\n2\n", "nn", "AB"},
      {LineEcho::kNotTyped, "1\n2", "nn", "AB"},
      // The terminal's echo of the line feed moves the screen on by itself.
      {LineEcho::kLineFeedShown, "1\n2\n", "nn", "AB"},
      {LineEcho::kLineFeedShown, "1\r\n", "n", "AB"},
      // A line handed over without one (Ctrl-D) has its line feed written.
      {LineEcho::kLineFeedShown, "1\n2", "nn", "A\nB"},
      {LineEcho::kLineFeedShown, "1", "n", "A\nB"},
      {LineEcho::kLineFeedShown, "Y\r", "c", "A\nB"},
      // Without echo every line has it written.
      {LineEcho::kLineFeedHidden, "1\n2\n", "nn", "A\n\nB"},
      {LineEcho::kLineFeedHidden, "1\n2", "nn", "A\n\nB"},
      // The end of input with no characters is no line.
      {LineEcho::kLineFeedShown, "", "n", "AB"},
      {LineEcho::kLineFeedShown, "1\n", "nn", "AB"},
      {LineEcho::kLineFeedHidden, "", "n", "AB"},
  };
  for (const auto& test : kCases) {
    for (const std::size_t piece : {4096, 1}) {
      ConsoleHarness harness(test.input, piece, test.echo);
      harness.console().WriteText("A");
      MakeReads(harness, test.reads);
      harness.console().WriteText("B");
      harness.console().Flush();
      EXPECT_EQ(harness.sink().bytes(), test.written)
          << "input: " << test.input << " echo " << static_cast<int>(test.echo);
    }
  }
}

TEST(ConsoleWriteTest, NumbersFillTheirFieldAndGrowBeyondIt) {
  static const struct {
    int value;
    int width;
    const char* expected;
  } kCases[] = {
      {5, 2, " 5"},    {0, 2, " 0"},    {17, 2, "17"},      {-5, 2, "-5"},
      {-12, 2, "-12"}, {100, 2, "100"}, {1103, 5, " 1103"}, {-32767, 2, "-32767"},
  };
  for (const auto& test : kCases) {
    ConsoleHarness harness("");
    harness.console().WriteNumber(test.value, test.width);
    harness.console().Flush();
    EXPECT_EQ(harness.sink().bytes(), test.expected) << test.value;
  }
}

TEST(ConsoleWriteTest, TextIsWrittenUnchangedAndLinesEndInCrLf) {
  ConsoleHarness harness("");
  harness.console().WriteText("");
  harness.console().Flush();
  EXPECT_EQ(harness.sink().write_calls(), 0U);
  harness.console().WriteText("a\tb");
  harness.console().WriteChar('\x7e');
  harness.console().WriteLineEnd();
  const std::string big(kOutputBufferSize + 10, 'z');
  harness.console().WriteText(big);
  harness.console().Flush();
  EXPECT_EQ(harness.sink().bytes(), "a\tb~\r\n" + big);
}

TEST(ConsoleWriteTest, OutputIsWrittenWhenTheBufferCannotTakeMore) {
  static const struct {
    std::size_t first;
    std::size_t second;
    std::size_t writes_before_flush;
  } kCases[] = {
      {kOutputBufferSize - 10, 10, 0}, {kOutputBufferSize - 10, 11, 1},
      {0, kOutputBufferSize, 0},       {0, kOutputBufferSize + 1, 1},
      {1, kOutputBufferSize, 1},       {1, kOutputBufferSize + 1, 2},
  };
  for (const auto& test : kCases) {
    ConsoleHarness harness("");
    const std::string first(test.first, 'a');
    const std::string second(test.second, 'b');
    harness.console().WriteText(first);
    harness.console().WriteText(second);
    EXPECT_EQ(harness.sink().write_calls(), test.writes_before_flush)
        << test.first << " + " << test.second;
    harness.console().Flush();
    EXPECT_EQ(harness.sink().bytes(), first + second);
  }
}

// A source that records what had been written when each read was made.
class WatchingSource : public ByteSource {
 public:
  WatchingSource(std::string_view input, const StringSink& sink) : inner_(input, 2), sink_(sink) {}
  std::size_t Read(std::span<char> buffer) override {
    seen_.push_back(sink_.bytes());
    return inner_.Read(buffer);
  }
  // What had been written at each read, in order.
  const std::vector<std::string>& seen() const { return seen_; }

 private:
  std::vector<std::string> seen_;
  StringSource inner_;
  const StringSink& sink_;
};

TEST(ConsoleWriteTest, OutputIsOutBeforeEveryRead) {
  StringSink sink;
  WatchingSource source("1\n2\n", sink);
  auto storage = std::make_unique<ConsoleStorage>();
  Console console = OpenConsole(source, sink, *storage);
  console.WriteText("first?");
  EXPECT_EQ(console.ReadNumber(-32767, 32767), 1);
  console.WriteText("second?");
  EXPECT_EQ(console.ReadNumber(-32767, 32767), 2);
  ASSERT_EQ(source.seen().size(), 2U);
  EXPECT_EQ(source.seen()[0], "first?");
  EXPECT_EQ(source.seen()[1], "first?second?");
}

}  // namespace
}  // namespace zpti
