// SPDX-License-Identifier: MIT
#include "scorer/table.h"

#include <cstddef>

namespace zpti::scorer {
namespace {

// The length of the well-formed UTF-8 sequence at the front of `text`, or 0
// if it starts with a byte that begins none (overlong forms, surrogates and
// code points beyond U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view text) {
  // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
  const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  // Reads the first byte unchecked, so `text` must not be empty; AppendJsonString calls this only
  // while text remains.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // These bounds are for the second byte alone, the only one whose range depends on the lead byte.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 are left out, as they could only begin overlong forms of ASCII characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
    // encode a surrogate.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would pass
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The size is compared first, so a sequence cut short is turned down before its missing bytes
  // are read.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t index = 2; index < length; ++index) {
    if (byte(index) < 0x80 || byte(index) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

void AppendCsvField(std::string_view text, std::string& out) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendJsonString(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  // Each pass removes at least one byte, so the loop ends for any input.
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      length = Utf8SequenceLength(text);
      if (length == 0) {
        // Only one byte is replaced and the scan resumes at the next, so a valid character after a
        // bad byte is kept. The cut-off pair E2 82 therefore gives two replacements.
        out += "\\ufffd";
        length = 1;
      } else {
        out += text.substr(0, length);
      }
    }
    text.remove_prefix(length);
  }
  out += '"';
}

void AppendHeader(Format format, std::span<const Field> fields, std::string& out) {
  if (format != Format::kCsv) return;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (index > 0) out += ',';
    AppendCsvField(fields[index].name, out);
  }
  out += "\r\n";
}

void AppendLine(Format format, std::span<const Field> fields, std::string& out) {
  const bool csv = format == Format::kCsv;
  out += csv ? "" : "{";
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const Field& field = fields[index];
    if (index > 0) out += ',';
    if (!csv) {
      AppendJsonString(field.name, out);
      out += ':';
    }
    switch (field.kind) {
      case Field::Kind::kNone:
        // CSV writes nothing here; the commas around the field already show that it is empty.
        if (!csv) out += "null";
        break;
      case Field::Kind::kNumber:
        // Written without quoting or escaping, so a number's value must hold no comma and be valid
        // as a JSON number.
        out += field.value;
        break;
      case Field::Kind::kText:
        if (csv) {
          AppendCsvField(field.value, out);
        } else {
          AppendJsonString(field.value, out);
        }
        break;
    }
  }
  out += csv ? "\r\n" : "}\n";
}

}  // namespace zpti::scorer
