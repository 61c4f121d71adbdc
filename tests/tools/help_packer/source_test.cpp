/*
 * Checks that ParseHelpSource turns marked text into pages, or names the line that breaks the
 * layout.
 */
#include "tools/help_packer/source.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace pins::test {
namespace {

// Each line character takes three bytes in UTF-8 but one in the code page, so 63 of them still fit
// the width.
TEST(HelpSource, GivesPagesInTheCodePage) {
  const HelpSource source =
      ParseHelpSource("=== 1 Why?\n\n" + Repeat("─", 63) + "\n=== 2 Full\n" + Repeat("x\n", 16));
  ASSERT_EQ(source.pages.size(), 2) << source.fault;
  EXPECT_EQ(source.pages[0], (HelpPage{"Why?", {"", Repeat("\xC4", 63)}}));
  EXPECT_EQ(source.pages[1].lines.back(), "x");
}

TEST(HelpSource, NamesTheLineThatDoesNotFit) {
  const std::pair<std::string, std::string> cases[] = {
      {"text\n=== 1 A\n", "1: expected \"=== 1 <title>\""},
      {"=== 1 A\n=== 3 C\n", "2: expected \"=== 2 <title>\""},
      {"=== 1 A\n" + Repeat("x", 64), "2: too wide for the page"},
      {"=== 1 A\n" + Repeat("x\n", 17), "18: too many lines for the page"},
      {"=== 1 A\n5 €\n", "2: a character that the screen cannot show"},
  };
  for (const auto& [text, fault] : cases) EXPECT_EQ(ParseHelpSource(text).fault, fault);
}

}  // namespace
}  // namespace pins::test
