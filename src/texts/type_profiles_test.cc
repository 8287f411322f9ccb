// SPDX-License-Identifier: MIT
#include "texts/type_profiles.h"

#include <gtest/gtest.h>

#include <string>

#include "support/text_layout.h"

namespace zpti {
namespace {

// Holds each type's profile to the shared paragraph rules, first line indented by five blanks, and
// labels failures with that type's letters.
TEST(TypeProfilesTest, EachIsOneParagraphBrokenAtTheMargin) {
  for (TypeIndex index = 0; index < kTypeCount; ++index) {
    const auto header = TypeCodeOf(index).DisplayForm();
    test::ExpectParagraph(kTypeProfiles[index], 5, std::string(header.begin(), header.end()));
  }
}

}  // namespace
}  // namespace zpti
