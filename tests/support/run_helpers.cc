// SPDX-License-Identifier: MIT
#include "support/run_helpers.h"

#include <cstdio>

#include "support/string_stream.h"

namespace zpti::test {

// Plays a whole questionnaire run in memory and supplies the answer scripts, line splitting and
// failure text to go with it. The call counts are read after RunInventory returns, since they grow
// during the run.
RunResult RunSession(std::string_view input, std::size_t piece_size) {
  StringSource source(input, piece_size);
  StringSink sink;
  RunResult result;
  result.outcome = RunInventory(source, sink);
  result.output = sink.bytes();
  result.write_calls = sink.write_calls();
  result.read_calls = source.read_calls();
  return result;
}

std::string SameAnswerScript(char answer) {
  std::string script;
  for (int item = 0; item < 50; ++item) {
    script += answer;
    script += '\n';
  }
  return script;
}

std::vector<std::string> OutputLines(std::string_view output) {
  std::vector<std::string> lines;
  while (!output.empty()) {
    // "a\r\n\r\nb" gives "a", "" and "b"; a final CR LF adds no empty line.
    const std::size_t end = output.find("\r\n");
    if (end == std::string_view::npos) {
      lines.emplace_back(output);
      break;
    }
    lines.emplace_back(output.substr(0, end));
    output.remove_prefix(end + 2);
  }
  return lines;
}

std::string FailureReport(std::string_view message, unsigned code) {
  char code_field[8];
  // Right-aligned in five columns: 62 becomes three blanks and "62". Beyond seven digits the
  // buffer cuts it.
  std::snprintf(code_field, sizeof code_field, "%5u", code);
  return "\r\n? Error: " + std::string(message) + "\r\n  Error Code" + code_field + "\r\n";
}

}  // namespace zpti::test
