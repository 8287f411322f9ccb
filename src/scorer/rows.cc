// SPDX-License-Identifier: MIT
#include "scorer/rows.h"

#include <string>
#include <string_view>

namespace zpti::scorer {
namespace {

// "a1" to "a50", the answer columns.
struct AnswerColumnName {
  // Three characters fit the longest name, "a50". No terminator is stored, so the text must be
  // read together with `length`.
  std::array<char, 3> text{};
  std::size_t length = 0;
};

constexpr std::array<AnswerColumnName, kItemCount> MakeAnswerColumnNames() {
  std::array<AnswerColumnName, kItemCount> names{};
  for (std::size_t index = 0; index < kItemCount; ++index) {
    const std::size_t number = index + 1;
    AnswerColumnName& name = names[index];
    name.text[name.length++] = 'a';
    // The tens digit is written only from 10 up, so no name has a leading zero: index 0 gives
    // "a1", and index 49 gives number 50, thus 'a', '5', '0'.
    if (number >= 10) name.text[name.length++] = static_cast<char>('0' + number / 10);
    name.text[name.length++] = static_cast<char>('0' + number % 10);
  }
  return names;
}

// The fields' names are views into this array and outlive the call to RowFields, so the names need
// static storage.
constexpr std::array<AnswerColumnName, kItemCount> kAnswerColumnNames = MakeAnswerColumnNames();

}  // namespace

std::array<Field, kRowFieldCount> RowFields(const ScoredSet& set) {
  std::array<Field, kRowFieldCount> fields;
  const bool readable = set.outcome != SetOutcome::kUnreadable;
  const RunOutcome& run = set.run;
  fields[0] = Field::Text("file", set.file);
  fields[1] = Field::Text("outcome", std::string(OutcomeName(set.outcome)));
  fields[2] = Field::None("code");
  if (set.outcome == SetOutcome::kFailed) fields[2] = Field::Number("code", run.error_code);
  fields[3] = Field::None("items");
  if (readable) fields[3] = Field::Number("items", run.items_answered);
  fields[4] = Field::None("type");
  // Being readable is not enough for a type: a run that fails among the items has answers but no
  // type or totals.
  const bool scored = readable && run.type.has_value();
  if (scored) fields[4] = Field::Text("type", TypeLetters(*run.type));
  for (std::size_t pole = 0; pole < kPoleCount; ++pole) {
    Field& field = fields[5 + pole];
    field = Field::None(PoleName(static_cast<Pole>(pole)));
    // The name set just above is read again here, so the None assignment must come first.
    if (scored) field = Field::Number(field.name, run.totals[static_cast<Pole>(pole)]);
  }
  for (std::size_t item = 0; item < kItemCount; ++item) {
    Field& field = fields[5 + kPoleCount + item];
    const AnswerColumnName& name = kAnswerColumnNames[item];
    field = Field::None(std::string_view(name.text.data(), name.length));
    // Zero marks an item without an answer, which leaves the field empty instead of showing a 0.
    if (readable && run.answers[item] != 0) field = Field::Number(field.name, run.answers[item]);
  }
  return fields;
}

}  // namespace zpti::scorer
