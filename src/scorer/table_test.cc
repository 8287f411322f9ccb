// SPDX-License-Identifier: MIT
#include "scorer/table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zpti::scorer {
namespace {

// Pins the exact bytes of the table writer, first for single CSV fields and JSON strings and then
// for whole lines. Each case starts with an empty string, since the functions append to what is
// there. The CSV cases show that spaces and single quotes need no quoting, while a comma, a double
// quote or either line-end character does; a lone quote becomes four, two around it and two for
// itself.
TEST(CsvField, IsQuotedOnlyWhenItMustBe) {
  static const struct {
    std::string_view text;
    std::string_view expected;
  } kCases[] = {
      {"answers/ada.txt", "answers/ada.txt"},
      {"", ""},
      {"with space and 'single'", "with space and 'single'"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"carriage\rreturn", "\"carriage\rreturn\""},
      {"\"", "\"\"\"\""},
  };
  for (const auto& c : kCases) {
    std::string out;
    AppendCsvField(c.text, out);
    EXPECT_EQ(out, c.expected) << "text: " << c.text;
  }
}

// The control-character case gives its length, 3, because the zero byte would otherwise end the
// text early. The byte 0x7F stays as it is, since JSON requires escapes only below 0x20. In the
// cases that are not UTF-8, the number of replacements equals the number of bad bytes.
TEST(JsonString, EscapesWhatJsonRequiresAndKeepsUtf8) {
  static const struct {
    std::string_view text;
    std::string_view expected;
  } kCases[] = {
      {"plain/path.txt", R"("plain/path.txt")"},
      {"q\"b\\", R"("q\"b\\")"},
      {"\n\r\t", R"("\n\r\t")"},
      {std::string_view("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
      {"\x7f", "\"\x7f\""},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82",
       "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82\""},
      // Not UTF-8: a stray continuation byte, an overlong slash, a surrogate,
      // a lead byte beyond U+10FFFF and a sequence cut short.
      {"a\x80z", R"("a\ufffdz")"},
      {"\xc0\xaf", R"("\ufffd\ufffd")"},
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"\xf5\x80\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
      {"\xe2\x82", R"("\ufffd\ufffd")"},
  };
  for (const auto& c : kCases) {
    std::string out;
    AppendJsonString(c.text, out);
    EXPECT_EQ(out, c.expected) << "text: " << c.text;
  }
}

TEST(TableLine, WritesEachKindOfFieldInBothFormats) {
  // One field of each kind, with the valueless one in the middle so that its empty place shows
  // between two commas.
  const std::vector<Field> fields = {
      {"file", Field::Kind::kText, "a,\"b\".txt"},
      {"code", Field::Kind::kNone, ""},
      {"items", Field::Kind::kNumber, "12"},
  };
  std::string csv;
  AppendHeader(Format::kCsv, fields, csv);
  AppendLine(Format::kCsv, fields, csv);
  EXPECT_EQ(csv, "file,code,items\r\n\"a,\"\"b\"\".txt\",,12\r\n");

  std::string json;
  // Appends nothing in this format, so the comparison below also proves that no header slips in.
  AppendHeader(Format::kJsonLines, fields, json);
  AppendLine(Format::kJsonLines, fields, json);
  EXPECT_EQ(json, R"({"file":"a,\"b\".txt","code":null,"items":12})"
                  "\n");
}

}  // namespace
}  // namespace zpti::scorer
