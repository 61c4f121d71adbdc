#include "platform/code_page.h"

#include <gmock/gmock.h>

#include <string>

namespace pins::test {
namespace {

// Line art in the source reads back as the characters whose glyphs it shows; what the code page
// lacks is a question mark.
TEST(CodePage, EveryGlyphReadsBackAsItsCharacterAndAStrangerAsAQuestionMark) {
  int glyphs = 0;
  for (int character = 0; character < 256; ++character) {
    const std::string byte(1, static_cast<char>(character));
    const std::string utf8 = ToUtf8(byte);
    if (utf8.size() == 1) continue;  // ASCII, and the controls that show as a blank.
    EXPECT_EQ(FromUtf8(utf8), byte) << character;
    ++glyphs;
  }
  EXPECT_EQ(glyphs, 160);
  EXPECT_EQ("╔═╗ x"_pc, "\xC9\xCD\xBB x");
  EXPECT_EQ(FromUtf8("a€b😀"), "a?b?");
}

}  // namespace
}  // namespace pins::test
