// SPDX-License-Identifier: MIT
#include "scorer/file_walk.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace zpti::scorer {
namespace {

namespace fs = std::filesystem;
using Name = fs::path::string_type;

// Walks an operand and hands each answer set found to a visitor, in name order. WalkAnswerSets
// tells standard input, files and folders apart; WalkFolder takes a folder window by window and
// calls itself for subfolders. Each window comes from a fresh listing by NextWindow, and its last
// name marks where the next one begins, so no listing stays open while the visitor runs.
struct Entry {
  Name name;
  bool folder = false;
  bool operator<(const Entry& other) const { return name < other.name; }
};

void ReportUnlistable(const fs::path& folder, const std::error_code& error,
                      const std::function<void(const AnswerSetPlace&)>& visit) {
  visit({AnswerSetPlace::Kind::kUnlistable, DisplayName(folder), folder, error.message()});
}

// Reads `folder` once and returns, sorted, the first `window` entries whose
// names come after `after`, or the error that stopped the listing.
std::vector<Entry> NextWindow(const fs::path& folder, const std::optional<Name>& after,
                              std::size_t window, std::error_code& error) {
  std::vector<Entry> heap;  // a max-heap: the greatest name kept is in front
  fs::directory_iterator listing(folder, error);
  for (; !error && listing != fs::directory_iterator(); listing.increment(error)) {
    const fs::directory_entry& entry = *listing;
    Name name = entry.path().filename().native();
    if (after && name <= *after) continue;
    // With window 2 and names listed as d, b, a, c, the heap fills with d and b, a pushes out d,
    // and c is skipped as not below b. The window must be at least 1, since front() needs an
    // element.
    if (heap.size() == window && !(name < heap.front().name)) continue;
    std::error_code ignored;
    // is_directory follows links, so the second test is what keeps a linked folder from being
    // walked.
    const bool folder_entry = entry.is_directory(ignored) && !entry.is_symlink(ignored);
    if (!folder_entry && !entry.is_regular_file(ignored)) continue;
    if (heap.size() == window) {
      std::pop_heap(heap.begin(), heap.end());
      heap.pop_back();
    }
    heap.push_back({std::move(name), folder_entry});
    std::push_heap(heap.begin(), heap.end());
  }
  std::sort_heap(heap.begin(), heap.end());
  return heap;
}

void WalkFolder(const fs::path& folder, const std::function<void(const AnswerSetPlace&)>& visit,
                std::size_t window) {
  std::optional<Name> after;
  while (true) {
    std::error_code error;
    const std::vector<Entry> entries = NextWindow(folder, after, window, error);
    if (error) {
      ReportUnlistable(folder, error, visit);
      return;
    }
    for (const Entry& entry : entries) {
      const fs::path path = folder / entry.name;
      if (entry.folder) {
        WalkFolder(path, visit, window);
      } else {
        visit({AnswerSetPlace::Kind::kFile, DisplayName(path), path, {}});
      }
    }
    // A full window calls for another pass: 4 names at window 2 take three passes, the last one
    // empty.
    if (entries.size() < window) return;
    after = entries.back().name;
  }
}

}  // namespace

std::string DisplayName(const fs::path& path) {
#ifdef _WIN32
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
#else
  return path.native();
#endif
}

void WalkAnswerSets(std::string_view operand,
                    const std::function<void(const AnswerSetPlace&)>& visit, std::size_t window) {
  if (operand == "-") {
    visit({AnswerSetPlace::Kind::kStandardInput, "-", {}, {}});
    return;
  }
  const fs::path path{std::string(operand)};
  std::error_code ignored;
  // An error counts as not a folder, so a missing path is visited as a file and fails when opened.
  if (fs::is_directory(path, ignored)) {
    WalkFolder(path, visit, std::max<std::size_t>(window, 1));
  } else {
    visit({AnswerSetPlace::Kind::kFile, DisplayName(path), path, {}});
  }
}

}  // namespace zpti::scorer
