// SPDX-License-Identifier: MIT
#include "support/string_stream.h"

#include <gtest/gtest.h>

#include <array>

namespace zpti::test {
namespace {

// Checks that each misuse of StringSource ends the process with its own message, and that a
// permitted Unread restores bytes. Each case runs on a fresh source inside EXPECT_DEATH's child
// process, so the abort leaves this test running.
TEST(StringSourceDeathTest, BreakingTheSourceContractEndsTheRun) {
  using Misuse = void (*)(StringSource&, std::span<char>);
  static const struct {
    const char* message;
    Misuse misuse;
  } kCases[] = {
      {"Unread of more than the last read delivered",
       [](StringSource& source, std::span<char> buffer) {
         source.Read(buffer);
         // One more than the three bytes just read.
         source.Unread(4, {});
       }},
      {"Unread twice",
       [](StringSource& source, std::span<char> buffer) {
         source.Read(buffer);
         source.Unread(1, {});
         // Zero passes the size check, so only the repeated call can abort.
         source.Unread(0, {});
       }},
      {"Read after Unread",
       [](StringSource& source, std::span<char> buffer) {
         source.Read(buffer);
         source.Unread(0, {});
         source.Read(buffer);
       }},
      {"Read after the end",
       [](StringSource& source, std::span<char> buffer) {
         // The reads return 3, 3 and 0; the loop stops at 0, making the next read the forbidden
         // one.
         while (source.Read(buffer) > 0) {
         }
         source.Read(buffer);
       }},
  };
  const auto misuse = [](Misuse how) {
    StringSource source("abcdef", 3);
    std::array<char, 8> buffer{};
    how(source, buffer);
  };
  for (const auto& test : kCases) EXPECT_DEATH(misuse(test.misuse), test.message);
  // Used as the contract says, it puts back what the last read left.
  StringSource source("abcdef", 3);
  std::array<char, 8> buffer{};
  ASSERT_EQ(source.Read(buffer), 3U);
  source.Unread(2, {});
  EXPECT_EQ(source.rest(), "bcdef");
}

}  // namespace
}  // namespace zpti::test
