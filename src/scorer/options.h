// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_OPTIONS_H_
#define ZPTI_SCORER_OPTIONS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scorer/table.h"

namespace zpti::scorer {

// What the command line asks for.
struct Options {
  Format format = Format::kCsv;
  // Whether to write the group's summary in place of the rows.
  bool summary = false;
  // Where to write; standard output when empty.
  std::optional<std::string> output;
  bool help = false;
  bool version = false;
  // The answer files and folders, "-" for standard input, in order.
  std::vector<std::string> paths;
};

// The options, or the message that says what is wrong with the command line.
struct ParsedCommandLine {
  Options options;
  // Empty when the command line is good.
  std::string error;
};

// Parses `arguments` (without the program's name): long options as --name,
// --name=VALUE or --name VALUE, short ones as -x, -xVALUE or -x VALUE and
// grouped as -sx; "--" ends the options and "-" is a path.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The text of --help, listing every option.
std::string HelpText();

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_OPTIONS_H_
