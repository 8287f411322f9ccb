// SPDX-License-Identifier: MIT
#include "scorer/scorer.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "scorer/answer_file.h"
#include "scorer/file_walk.h"
#include "scorer/options.h"
#include "scorer/output.h"
#include "scorer/rows.h"
#include "scorer/scored_set.h"
#include "scorer/summary.h"

#ifndef ZPTI_VERSION
// Stands in when the build defines no version. A build's own value must also be a string literal,
// as it is appended to a std::string.
#define ZPTI_VERSION "unknown"
#endif

namespace zpti::scorer {
namespace {

// Scores the set at `place`; a set that cannot be read, or not to its end,
// is reported on standard error and comes back unreadable. The file `own`,
// the table being written, is no answer set: nothing comes back for it.
std::optional<ScoredSet> Score(const AnswerSetPlace& place,
                               const std::optional<FileIdentity>& own) {
  // The set starts out unreadable and only the last branch below changes that, so every other path
  // needs to do no more than give a reason.
  ScoredSet set;
  set.file = place.name;
  std::string reason;
  if (place.kind == AnswerSetPlace::Kind::kUnlistable) {
    reason = place.reason;
  } else {
    // The source below is given only the descriptor, so `file` has to stay in scope until the run
    // is over.
    const AnswerFile file = place.kind == AnswerSetPlace::Kind::kStandardInput
                                ? AnswerFile::StandardInput()
                                : AnswerFile::Open(place.path);
    // A failed open is handled first, because the identity check and the source both need a real
    // descriptor.
    if (file.descriptor() < 0) {
      reason = std::strerror(file.error());
    } else if (own && IdentityOf(file.descriptor()) == own) {
      // Without this, a walk through the output folder would score the half-written table as
      // answers.
      return std::nullopt;
    } else {
      AnswerFileSource source(file.descriptor());
      set.run = RunDiscarded(source);
      // The read error is looked at before the run's end: input cut off by an error can also make
      // the run fail, and the set would then pass for one with bad answers.
      if (source.error() != 0) {
        reason = std::strerror(source.error());
      } else if (set.run.end == RunEnd::kNotEnoughMemory) {
        // Running out of memory says nothing about the answers, so the set stays unreadable
        // instead of counting as failed.
        reason = "not enough memory to score it";
      } else {
        set.outcome =
            set.run.end == RunEnd::kCompleted ? SetOutcome::kComplete : SetOutcome::kFailed;
      }
    }
  }
  if (set.outcome == SetOutcome::kUnreadable) {
    WriteDiagnostic("zpti-score: " + place.name + ": " + reason + "\n");
  }
  return set;
}

void WriteUsageError(const std::string& error) {
  WriteDiagnostic("zpti-score: " + error + "\nTry 'zpti-score --help' for more information.\n");
}

}  // namespace

int RunScorer(std::span<const std::string_view> arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  // Returning before any Output exists means a mistyped command leaves no temporary file behind.
  if (!parsed.error.empty()) {
    WriteUsageError(parsed.error);
    return kUsageError;
  }
  const Options& options = parsed.options;
  if (options.help || options.version) {
    Output standard_output;
    // Help wins when both help and version are asked for.
    standard_output.Write(options.help ? HelpText()
                                       : std::string("zpti-score ") + ZPTI_VERSION + "\n");
    return standard_output.Commit() ? kAllRead : kNotAllRead;
  }

  // Opened before the walk, so that a bad output path is reported before any set is scored and
  // Score knows which file to pass over.
  const std::unique_ptr<Output> output =
      options.output ? std::make_unique<Output>(std::filesystem::path(*options.output))
                     : std::make_unique<Output>();
  if (output->failed()) {
    WriteDiagnostic("zpti-score: " + output->error() + "\n");
    return kNotAllRead;
  }

  bool all_read = true;
  Summary summary;
  if (!options.summary) {
    std::string header;
    // Only the field names matter for a header and they are the same for every set, so an empty
    // set will do. In JSON lines this appends nothing.
    AppendHeader(options.format, RowFields(ScoredSet{}), header);
    output->Write(header);
  }
  std::string line;
  // Called once for each place the walk finds. It keeps no sets: each becomes a row or is added to
  // the summary, so memory does not grow with their number.
  const auto score = [&](const AnswerSetPlace& place) {
    // A row must not wait behind a read that waits for someone to type.
    if (place.kind == AnswerSetPlace::Kind::kStandardInput) output->Flush();
    const std::optional<ScoredSet> scored = Score(place, output->temporary_identity());
    // The table itself gets no row and does not affect the exit status.
    if (!scored) return;
    const ScoredSet& set = *scored;
    if (set.outcome == SetOutcome::kUnreadable) all_read = false;
    if (options.summary) {
      summary.Add(set);
      return;
    }
    line.clear();
    AppendLine(options.format, RowFields(set), line);
    output->Write(line);
  };
  // No paths at all means standard input, the same as a single "-".
  if (options.paths.empty()) {
    WalkAnswerSets("-", score);
  }
  for (const std::string& path : options.paths) WalkAnswerSets(path, score);
  if (options.summary) {
    std::string table;
    summary.Append(options.format, table);
    output->Write(table);
  }
  // Write returns nothing, so failures during the walk also come to light here. Without Commit an
  // output file would never take its own name.
  if (!output->Commit()) {
    WriteDiagnostic("zpti-score: " + output->error() + "\n");
    return kNotAllRead;
  }
  // Unreadable sets do not hold back the table: it is already in place, and only the status tells
  // of them.
  return all_read ? kAllRead : kNotAllRead;
}

}  // namespace zpti::scorer
