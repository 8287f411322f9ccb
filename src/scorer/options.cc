// SPDX-License-Identifier: MIT
#include "scorer/options.h"

#include <algorithm>

namespace zpti::scorer {
namespace {

// Turns the command line into Options and writes the help, both from the table kOptions.
// ParseCommandLine goes through the arguments once, finds each option with FindLong or FindShort,
// settles where its value comes from, and leaves the checking and storing of that value to Apply.
// The first mistake ends the parsing with a message in error, and the options recorded up to then
// stay in the result.
struct OptionEntry {
  // Also the key that Apply switches on, so it must differ between entries.
  char short_name;
  std::string_view long_name;
  // What the option takes, for the help; empty for a flag.
  std::string_view value_name;
  std::string_view help;
};

// One table serves parsing and --help, so that the two cannot disagree.
constexpr OptionEntry kOptions[] = {
    {'f', "format", "FORMAT", "csv (the default) or jsonl"},
    {'o', "output", "FILE", "write to FILE, whole or not at all, instead of standard output"},
    {'s', "summary", "", "write the group's summary in place of the rows"},
    {'h', "help", "", "show this help and exit"},
    {'V', "version", "", "show the version and exit"},
};

// Records the option `entry` with `value` (empty for a flag); false with
// `error` set when the value is wrong.
bool Apply(const OptionEntry& entry, std::string_view value, Options& options, std::string& error) {
  // A repeated option overwrites the earlier value, so "-f jsonl -f csv" ends as csv.
  switch (entry.short_name) {
    case 'f':
      if (value == "csv") {
        options.format = Format::kCsv;
      } else if (value == "jsonl") {
        options.format = Format::kJsonLines;
      } else {
        error = "option '--format' takes csv or jsonl, not '" + std::string(value) + "'";
        return false;
      }
      return true;
    case 'o':
      // Reached by "--output=" or by an empty argument after the option; the parser itself lets an
      // empty value through.
      if (value.empty()) {
        error = "option '--output' needs a file name";
        return false;
      }
      options.output = std::string(value);
      return true;
    case 's':
      options.summary = true;
      return true;
    case 'h':
      options.help = true;
      return true;
    // This branch stands for 'V'. A new table entry needs its own case above, or it would set
    // version.
    default:
      options.version = true;
      return true;
  }
}

// Names must match in full, so a shortened "--form" is not found and gives null.
const OptionEntry* FindLong(std::string_view name) {
  const auto* found =
      std::find_if(std::begin(kOptions), std::end(kOptions),
                   [&](const OptionEntry& entry) { return entry.long_name == name; });
  return found == std::end(kOptions) ? nullptr : found;
}

const OptionEntry* FindShort(char name) {
  const auto* found =
      std::find_if(std::begin(kOptions), std::end(kOptions),
                   [&](const OptionEntry& entry) { return entry.short_name == name; });
  return found == std::end(kOptions) ? nullptr : found;
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  std::string& error = parsed.error;
  bool only_paths = false;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    const bool has_next = index + 1 < arguments.size();
    // An empty argument does not start with '-', so it is kept as a path.
    if (only_paths || argument == "-" || !argument.starts_with('-')) {
      options.paths.emplace_back(argument);
      continue;
    }
    // This test comes before the one for long options, which "--" would also pass, with an empty
    // name.
    if (argument == "--") {
      only_paths = true;
      continue;
    }
    if (argument.starts_with("--")) {
      const std::string_view body = argument.substr(2);
      const std::size_t equals = body.find('=');
      // Without '=', equals is npos and substr takes the whole body as the name.
      const OptionEntry* entry = FindLong(body.substr(0, equals));
      if (entry == nullptr) {
        error = "unknown option '--" + std::string(body.substr(0, equals)) + "'";
        return parsed;
      }
      std::string_view value;
      if (entry->value_name.empty()) {
        if (equals != std::string_view::npos) {
          error = "option '--" + std::string(entry->long_name) + "' takes no value";
          return parsed;
        }
      } else if (equals != std::string_view::npos) {
        // Only the first '=' separates, so "--output=a=b" gives the value "a=b".
        value = body.substr(equals + 1);
      } else if (has_next) {
        // Moving the index here keeps the value from being parsed again as an argument, even when
        // it starts with '-'.
        value = arguments[++index];
      } else {
        error = "option '--" + std::string(entry->long_name) + "' needs a value";
        return parsed;
      }
      if (!Apply(*entry, value, options, error)) return parsed;
      continue;
    }
    // One or more short options; one that takes a value takes the rest of
    // the argument, or the next argument.
    for (std::size_t position = 1; position < argument.size(); ++position) {
      const OptionEntry* entry = FindShort(argument[position]);
      if (entry == nullptr) {
        error = "unknown option '-" + std::string(1, argument[position]) + "'";
        return parsed;
      }
      if (entry->value_name.empty()) {
        if (!Apply(*entry, "", options, error)) return parsed;
        continue;
      }
      // For "-so out.csv", s is applied first, then o finds nothing after it and takes the next
      // argument. An '=' is not cut off here: "-f=csv" gives the value "=csv", which Apply
      // refuses.
      std::string_view value = argument.substr(position + 1);
      if (value.empty()) {
        if (!has_next) {
          error = "option '-" + std::string(1, entry->short_name) + "' needs a value";
          return parsed;
        }
        value = arguments[++index];
      }
      if (!Apply(*entry, value, options, error)) return parsed;
      // The value used up the rest of this argument, so its characters must not be read as
      // options.
      break;
    }
  }
  return parsed;
}

std::string HelpText() {
  std::string text =
      "Usage: zpti-score [OPTION]... [PATH]...\n"
      "Scores answer files for zpti, each one respondent, and writes one row per\n"
      "file: outcome, failure code, items answered, type, pole totals, answers.\n"
      "A PATH is a file, a folder (every regular file in it, in name order,\n"
      "recursively) or - for standard input, which is also read when no PATH is\n"
      "given.\n\nOptions:\n";
  for (const OptionEntry& entry : kOptions) {
    std::string names = "  -";
    names += entry.short_name;
    names += ", --";
    names += entry.long_name;
    if (!entry.value_name.empty()) {
      names += '=';
      names += entry.value_name;
    }
    // Help texts start at column 24, or two spaces after a longer name. "  -f, --format=FORMAT"
    // has 21 characters and is padded to 24; one of 23 would get 25.
    names.resize(std::max<std::size_t>(names.size() + 2, 24), ' ');
    text += names;
    text += entry.help;
    text += '\n';
  }
  text +=
      "\nExit status: 0 when every answer set was read, 1 when one could not be\n"
      "read or the output could not be written, 2 for a wrong command line.\n";
  return text;
}

}  // namespace zpti::scorer
