/*
 * Parses lists of words and compares every field of the result, including the defaults for what is
 * not given.
 */
#include "league/kit/command_tail.h"

#include <gtest/gtest.h>

namespace pins::test {
namespace {

TEST(CommandTail, IsReadWordByWord) {
  // `/P:` takes the rest of its word, even a further switch; `/m` counts after `/F:` but not
  // before it. \"0.6\" gives 1, and 892 comes down to 891.
  const std::pair<std::vector<std::string>, CommandTail> cases[] = {
      {{}, {891}},
      {{"250", "/p:My Club", "/f:monday"}, {250, "My Club\\", "monday"}},
      {{"/F:WEDNESDAYS", "/m"}, {891, "", "WEDNESDAYS", true}},
      {{"/f:Night/tues/p:x"}, {891, "x\\", "Night/tues"}},
      {{"/M", "/F:MONDAY"}, {891, "", "MONDAY", false}},
      {{"/P:/f:x/m"}, {891, "/f:x/m\\", "", false}},
      {{"/P:", "/F:"}, {891, "\\", ""}},
      {{"0.6"}, {1}},
      {{"892"}, {891}},
      {{"-5"}, {891}},
  };
  for (const auto& [words, tail] : cases) {
    EXPECT_EQ(ParseCommandTail(words), tail) << testing::PrintToString(words);
  }
}

}  // namespace
}  // namespace pins::test
