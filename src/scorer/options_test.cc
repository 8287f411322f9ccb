// SPDX-License-Identifier: MIT
#include "scorer/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace zpti::scorer {
namespace {

// Runs the parser on short argument lists and compares the options or the message it gives. Parse
// lets a test write the arguments as a braced list, which becomes the span that ParseCommandLine
// takes. Good and wrong command lines have a table each, and a last test covers the help and
// version flags together with the help text.
ParsedCommandLine Parse(std::vector<std::string_view> arguments) {
  return ParseCommandLine(arguments);
}

// Each case states every compared field, so an option that changes a field it should leave alone
// is caught too.
TEST(ParseCommandLine, TakesLongAndShortFormsAlike) {
  static const struct {
    std::vector<std::string_view> arguments;
    Format format;
    bool summary;
    std::string_view output;
    std::vector<std::string> paths;
  } kCases[] = {
      {{}, Format::kCsv, false, "", {}},
      {{"a.txt", "folder"}, Format::kCsv, false, "", {"a.txt", "folder"}},
      {{"--format=jsonl", "x"}, Format::kJsonLines, false, "", {"x"}},
      {{"--format", "jsonl", "x"}, Format::kJsonLines, false, "", {"x"}},
      {{"-fjsonl"}, Format::kJsonLines, false, "", {}},
      {{"-f", "jsonl", "-f", "csv"}, Format::kCsv, false, "", {}},
      {{"-o", "out.csv", "x"}, Format::kCsv, false, "out.csv", {"x"}},
      {{"--output=out.csv"}, Format::kCsv, false, "out.csv", {}},
      {{"-so", "out.csv"}, Format::kCsv, true, "out.csv", {}},
      {{"-sf", "jsonl"}, Format::kJsonLines, true, "", {}},
      {{"--summary", "-", "b"}, Format::kCsv, true, "", {"-", "b"}},
      // Options may follow paths; after "--" everything is a path.
      {{"a", "-s"}, Format::kCsv, true, "", {"a"}},
      {{"--", "-s", "--format=x"}, Format::kCsv, false, "", {"-s", "--format=x"}},
      // A value that looks like an option is still the value.
      {{"-o", "-s"}, Format::kCsv, false, "-s", {}},
  };
  for (const auto& c : kCases) {
    const ParsedCommandLine parsed = Parse(c.arguments);
    // Failures are labelled with the first argument only; the check for an empty list is needed
    // because front() requires an element.
    const std::string shown = c.arguments.empty() ? "" : std::string(c.arguments.front());
    // An error ends the whole test here, since the options of a failed parse are incomplete; the
    // comparisons below go on after a mismatch.
    ASSERT_EQ(parsed.error, "") << shown;
    EXPECT_EQ(parsed.options.format, c.format) << shown;
    EXPECT_EQ(parsed.options.summary, c.summary) << shown;
    // An output that was not given compares as "". It cannot be mixed up with an empty file name,
    // which the parser refuses.
    EXPECT_EQ(parsed.options.output.value_or(""), c.output) << shown;
    EXPECT_EQ(parsed.options.paths, c.paths) << shown;
  }
}

// Messages are compared in full, so a change of wording in the parser must be made here as well.
// In "-sq" the valid s is passed and the message names q alone.
TEST(ParseCommandLine, NamesTheOptionThatIsWrong) {
  static const struct {
    std::vector<std::string_view> arguments;
    std::string_view error;
  } kCases[] = {
      {{"--frmat=csv"}, "unknown option '--frmat'"},
      {{"-x"}, "unknown option '-x'"},
      {{"-sq"}, "unknown option '-q'"},
      {{"--format=xml"}, "option '--format' takes csv or jsonl, not 'xml'"},
      {{"-f", "CSV"}, "option '--format' takes csv or jsonl, not 'CSV'"},
      {{"--format"}, "option '--format' needs a value"},
      {{"a", "-o"}, "option '-o' needs a value"},
      {{"--output="}, "option '--output' needs a file name"},
      {{"--summary=yes"}, "option '--summary' takes no value"},
  };
  for (const auto& c : kCases) {
    // Every case here has at least one argument, so front() needs no check.
    EXPECT_EQ(Parse(c.arguments).error, c.error) << c.arguments.front();
  }
}

TEST(ParseCommandLine, HelpAndVersion) {
  EXPECT_TRUE(Parse({"-h"}).options.help);
  EXPECT_TRUE(Parse({"--help"}).options.help);
  EXPECT_TRUE(Parse({"-V"}).options.version);
  EXPECT_TRUE(Parse({"--version"}).options.version);
  const std::string help = HelpText();
  // The comma matters in the short forms: "-f" alone would also be found inside "--format".
  for (const char* option : {"--format=FORMAT", "--output=FILE", "--summary", "--help", "--version",
                             "-f,", "-o,", "-s,", "-h,", "-V,"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace zpti::scorer
