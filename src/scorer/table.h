// SPDX-License-Identifier: MIT
#ifndef ZPTI_SCORER_TABLE_H_
#define ZPTI_SCORER_TABLE_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zpti::scorer {

// How the lines of a table are written.
enum class Format : std::uint8_t {
  // RFC 4180: a header row, fields quoted where needed, CR LF line ends.
  kCsv,
  // One JSON object per line, ended by a line feed.
  kJsonLines,
};

// One field of a line: its column, and its value written out.
struct Field {
  enum class Kind : std::uint8_t {
    // No value: an empty CSV field, null in JSON.
    kNone,
    // A number, written as it stands in both formats.
    kNumber,
    // A text: quoted in CSV where needed, always a JSON string.
    kText,
  };
  // A field with no value.
  static Field None(std::string_view name) { return {name, Kind::kNone, {}}; }
  // A field of the number `value`.
  static Field Number(std::string_view name, std::int64_t value) {
    return {name, Kind::kNumber, std::to_string(value)};
  }
  // A field of the text `value`.
  static Field Text(std::string_view name, std::string value) {
    return {name, Kind::kText, std::move(value)};
  }

  std::string_view name;
  Kind kind = Kind::kNone;
  std::string value;
};

// Appends the header row of `fields`' names in CSV; nothing in JSON lines,
// whose objects name every field.
void AppendHeader(Format format, std::span<const Field> fields, std::string& out);
// Appends one line of `fields`, with its line end.
void AppendLine(Format format, std::span<const Field> fields, std::string& out);

// Appends `text` as one CSV field: quoted, with its quotes doubled, when it
// holds a comma, a quote, a carriage return or a line feed.
void AppendCsvField(std::string_view text, std::string& out);
// Appends `text` as a JSON string. Quotes, backslashes and control characters
// are escaped; bytes that are not UTF-8 become U+FFFD, since JSON text must
// be UTF-8.
void AppendJsonString(std::string_view text, std::string& out);

}  // namespace zpti::scorer

#endif  // ZPTI_SCORER_TABLE_H_
