// SPDX-License-Identifier: MIT
#include "scorer/file_walk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zpti::scorer {
namespace {

namespace fs = std::filesystem;

class FileWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("zpti-walk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Touch(const fs::path& relative) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << "1\n";
  }

  // What a walk of `operand` visits, as "kind:name" with the root cut off.
  std::vector<std::string> Walk(const std::string& operand, std::size_t window) {
    std::vector<std::string> visited;
    WalkAnswerSets(
        operand,
        [&](const AnswerSetPlace& place) {
          std::string name = place.name;
          const std::string root = root_.string();
          if (name.starts_with(root)) name = "ROOT" + name.substr(root.size());
          static constexpr const char* kKinds[] = {"stdin", "file", "unlistable"};
          visited.push_back(std::string(kKinds[static_cast<int>(place.kind)]) + ":" + name);
        },
        window);
    return visited;
  }

  fs::path root_;
};

TEST_F(FileWalk, VisitsRegularFilesInNameOrderWithSubfoldersInPlace) {
  for (const char* name :
       {"b.txt", "B.txt", "a/z", "a/y/1", "a/x", "c", "a b,\"c\"", "empty/.keep"}) {
    Touch(name);
  }
  fs::remove(root_ / "empty/.keep");
  fs::create_directory(root_ / "void");
  fs::create_directory_symlink(root_ / "a", root_ / "link-to-folder");
  fs::create_symlink(root_ / "c", root_ / "link-to-file");
  fs::create_symlink(root_ / "nowhere", root_ / "dangling");
  const std::vector<std::string> expected = {
      // "a" comes before "a b", which it begins.
      "file:ROOT/B.txt",     "file:ROOT/a/x",   "file:ROOT/a/y/1", "file:ROOT/a/z",
      "file:ROOT/a b,\"c\"", "file:ROOT/b.txt", "file:ROOT/c",     "file:ROOT/link-to-file",
  };
  // A window of one name reads each folder once per entry; the order and
  // the entries must not depend on it.
  for (const std::size_t window : {std::size_t{1}, std::size_t{2}, std::size_t{3}, kNameWindow}) {
    EXPECT_EQ(Walk(root_.string(), window), expected) << "window " << window;
  }
  // A folder given with a trailing separator gives the same names.
  EXPECT_EQ(Walk(root_.string() + "/", kNameWindow), expected);
  EXPECT_EQ(Walk((root_ / "void").string(), kNameWindow), std::vector<std::string>{});
}

TEST_F(FileWalk, OtherOperandsAreFilesOrStandardInput) {
  EXPECT_EQ(Walk("-", kNameWindow), std::vector<std::string>{"stdin:-"});
  EXPECT_EQ(Walk((root_ / "missing.txt").string(), kNameWindow),
            std::vector<std::string>{"file:ROOT/missing.txt"});
  EXPECT_EQ(Walk("./-", kNameWindow), std::vector<std::string>{"file:./-"});
}

}  // namespace
}  // namespace zpti::scorer
