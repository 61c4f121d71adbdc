/*
 * Checks the escape sequences that the painter sends for a screen, in two ways. The fixture plays
 * them into an emulator that lives as long as the painter, and compares the colours shown with
 * those wanted. The other tests paint a fresh screen, take the first colour sequence apart, turn
 * its codes into xterm's RGB values and measure the contrast, or compare the codes themselves.
 */
#include "platform/painter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/emulator.h"

namespace pins::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The top bit of an attribute. Below it lie three bits of background and four of foreground.
constexpr Attribute kBlinking = 0x80;

class Painting : public testing::Test {
 protected:
  // The terminal must receive what each call returns: the painter sends only differences from its
  // last paint, so a skipped one would leave the emulator behind.
  std::string Paint() {
    const std::string bytes = painter.Paint(screen);
    terminal.Receive(bytes);
    return bytes;
  }

  // Compares colours and blinking, not characters.
  void ExpectShown() const {
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Attribute wanted = screen.At({row, column}).attribute;
        ASSERT_EQ(terminal.ColoursAt({row, column}), wanted & 0x7F) << row << "," << column;
        ASSERT_EQ(terminal.BlinkingAt({row, column}), (wanted & kBlinking) != 0);
      }
    }
  }

  Screen screen;
  Painter painter{Palette::Full, {}};
  Emulator terminal{kScreenRows, kScreenColumns};
};

TEST_F(Painting, AChangeOfColourSendsOnlyWhatChanged) {
  screen.Fill(Rows(1, kScreenRows), {' ', On(Colour::Grey, Colour::Blue)});
  Paint();
  screen.Recolour({{5, 10}, {5, 12}}, On(Colour::Yellow, Colour::Blue));
  EXPECT_THAT(Paint(), AllOf(HasSubstr("\x1b[38;5;227m"), Not(HasSubstr("48;5;"))));
  // The pen is still yellow from the paint before, so the new background is all that has to be
  // sent.
  screen.Recolour({{5, 10}, {5, 12}}, On(Colour::Yellow, Colour::Red));
  EXPECT_THAT(Paint(), AllOf(HasSubstr("\x1b[48;5;124m"), Not(HasSubstr("38;5;"))));
  ExpectShown();

  screen.Write({5, 20}, "x", On(Colour::Grey, Colour::Red) | kBlinking);
  Paint();
  ExpectShown();
  // Same colours as the blinking cell to its left, so blinking has to be switched off although no
  // colour changes.
  screen.Write({5, 21}, "y", On(Colour::Grey, Colour::Red));
  Paint();
  ExpectShown();
}

// Without colours, grey on black and grey on blue look the same, so both letters go out in one run
// with no reset between them.
TEST_F(Painting, AttributesThatLookAlikeNeedNoChange) {
  painter = Painter(Palette::Monochrome, {});
  screen.Write({1, 1}, "ab", On(Colour::Grey, Colour::Black));
  screen.Write({1, 2}, "b", On(Colour::Grey, Colour::Blue));
  const std::string bytes = Paint();
  EXPECT_THAT(bytes, HasSubstr("ab"));
  EXPECT_THAT(bytes, Not(HasSubstr("\x1b[m")));
}

// How xterm shows the sixteen colours of its own, as most terminals of 16 colours do.
constexpr std::array<std::uint32_t, 16> kXterm = {
    0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
    0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// And the 240 above them: a cube of six levels, then 24 greys.
std::uint32_t XtermOf256(int code) {
  if (code < 16) return kXterm.at(code);
  // The multiplication copies one level into all three channels: 232 gives 0x080808 and 255 gives
  // 0xEEEEEE.
  if (code >= 232) return 0x010101U * static_cast<std::uint32_t>(8 + 10 * (code - 232));
  const auto level = [](int step) {
    return static_cast<std::uint32_t>(step == 0 ? 0 : 55 + 40 * step);
  };
  code -= 16;
  // The digits of the code in base 6 are the levels of red, green and blue. For 124, 108 is left,
  // with the digits 3, 0, 0; level 3 is 55 + 120 = 175, which makes 0xAF0000.
  return level(code / 36) << 16 | level(code / 6 % 6) << 8 | level(code % 6);
}

// The relative luminance of the web's contrast guidelines.
double Luminance(std::uint32_t rgb) {
  const auto channel = [rgb](int shift) {
    const double value = (rgb >> shift & 0xFF) / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

// Runs from 1 for equal colours to 21 for black and white, whichever of the two is the foreground.
double Contrast(std::uint32_t foreground, std::uint32_t background) {
  const double a = Luminance(foreground);
  const double b = Luminance(background);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

struct Pen {
  std::string codes;  // As sent.
  std::uint32_t foreground = 0;
  std::uint32_t background = 0;
};

// The first pen after the window is cleared: that of the cell at the top left.
Pen FirstPen(std::string_view bytes) {
  // Relies on the first colour sequence starting with a reset. The four characters of that start
  // are left out of the codes.
  const std::size_t start = bytes.find("\x1b[0;");
  const std::size_t end = bytes.find('m', start);
  Pen pen{std::string(bytes.substr(start + 4, end - start - 4))};
  std::vector<int> codes;
  for (std::string_view rest = pen.codes; !rest.empty();) {
    const std::size_t semicolon = std::min(rest.find(';'), rest.size());
    codes.push_back(std::stoi(std::string(rest.substr(0, semicolon))));
    // After the last code there is no semicolon, and the minimum keeps the removal within the
    // text.
    rest.remove_prefix(std::min(semicolon + 1, rest.size()));
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    // In "38;5;34" the colour is two places on. Moving the index there also keeps 34 from being
    // read as a basic foreground colour of its own.
    if (code == 38 || code == 48) {
      (code == 38 ? pen.foreground : pen.background) = XtermOf256(codes.at(i += 2));
    }
    if (code >= 30 && code <= 37) pen.foreground = kXterm.at(code - 30);
    if (code >= 90 && code <= 97) pen.foreground = kXterm.at(code - 90 + 8);
    if (code >= 40 && code <= 47) pen.background = kXterm.at(code - 40);
  }
  return pen;
}

// The top left cell in `attribute`, standing out from text in `text` when there is one.
Pen Painted(Palette palette, Attribute attribute, std::optional<Attribute> text = std::nullopt) {
  Screen screen;
  screen.Write({1, 1}, "x", text.value_or(attribute));
  // The second write lays the letter over the plain text in the same cell, so the painter knows
  // which attribute it has to differ from.
  if (text) screen.WriteStandingOut({1, 1}, 'x', attribute);
  return FirstPen(Painter(palette, {}).Paint(screen));
}

constexpr std::array kColourPalettes = {Palette::Sixteen, Palette::Full};

// Foreground equal to background, as in 0x11. The mask 0x07 drops the blinking bit, so 0x91 counts
// too.
bool MeantToBeUnseen(int attribute) { return (attribute & 0x0F) == (attribute >> 4 & 0x07); }

TEST(Painter, EveryPairReadsInXtermsColours) {
  for (const Palette palette : kColourPalettes) {
    for (int attribute = 0; attribute < 0x100; ++attribute) {
      if (MeantToBeUnseen(attribute)) continue;
      const Pen pen = Painted(palette, static_cast<Attribute>(attribute));
      // Runs over blinking attributes as well; a contrast of 3 is the least that passes as
      // readable.
      EXPECT_GE(Contrast(pen.foreground, pen.background), 3)
          << "attribute " << attribute << ": " << pen.codes;
    }
  }
}

TEST(Painter, ALetterThatStandsOutOnThePcStandsOutAndReads) {
  for (const Palette palette : kColourPalettes) {
    for (int attribute = 0; attribute < 0x80; ++attribute) {
      if (MeantToBeUnseen(attribute)) continue;
      for (int foreground = 0; foreground < 16; ++foreground) {
        // The text around shares the letter's background, so the foreground is what must tell them
        // apart.
        const auto text = static_cast<Attribute>((attribute & 0x70) | foreground);
        if (MeantToBeUnseen(text) || text == attribute) continue;
        const Pen letter = Painted(palette, static_cast<Attribute>(attribute), text);
        const Pen around = Painted(palette, text);
        EXPECT_GE(Contrast(letter.foreground, letter.background), 3) << letter.codes;
        EXPECT_NE(letter.foreground, around.foreground) << letter.codes << " in " << around.codes;
      }
    }
  }
}

TEST(Painter, InTwoHundredFiftySixColoursWhatReadsIsThePcsColourAsItWas) {
  // Indexed by the PC's colour number, 0 to 15. Attribute 0x1E takes entries 14 and 1 and so
  // expects "38;5;227;48;5;19".
  constexpr std::array kNearest = {16,  19, 34, 37, 124, 127, 130, 248,
                                   240, 63, 83, 87, 203, 207, 227, 231};
  for (int attribute = 0; attribute < 0x80; ++attribute) {
    const int foreground = kNearest.at(attribute & 0x0F);
    const int background = kNearest.at(attribute >> 4);
    // A pair below 3 is one that the painter has to change, so its exact codes are not expected
    // here.
    if (Contrast(XtermOf256(foreground), XtermOf256(background)) < 3) continue;
    const std::string codes =
        "38;5;" + std::to_string(foreground) + ";48;5;" + std::to_string(background);
    EXPECT_EQ(Painted(Palette::Full, static_cast<Attribute>(attribute)).codes, codes);
    // Standing out from text in any colour that reads, as the hot letters of the blue menus do.
    for (int text = 0; text < 16; ++text) {
      if (Contrast(XtermOf256(kNearest.at(text)), XtermOf256(background)) < 3) continue;
      const auto under = static_cast<Attribute>((attribute & 0x70) | text);
      EXPECT_EQ(Painted(Palette::Full, static_cast<Attribute>(attribute), under).codes, codes);
    }
  }
}

TEST(Painter, ShowsTheProgramsColoursSo) {
  using enum Colour;
  // The third field is the text that a letter stands out from, or empty for plain text. White on
  // grey has a contrast of only about 1.3 in xterm's 16 colours, so it is sent as black, 30. Next
  // to black text that would no longer stand out, and the same attribute becomes blue, 34.
  const std::vector<std::tuple<Palette, Attribute, std::optional<Attribute>, std::string_view>>
      cases = {
          {Palette::Sixteen, On(Yellow, Blue), {}, "93;44"},  // The headings of score entry.
          {Palette::Sixteen, On(Red, Grey), {}, "31;47"},     // Errors in the message box.
          {Palette::Sixteen, On(White, Grey), {}, "30;47"},   // Messages and the help's prompt.
          {Palette::Sixteen, On(Yellow, Cyan), {}, "30;46"},  // Pinsmith's search box.
          {Palette::Sixteen, 0x80 | On(Grey, Blue), {}, "5;37;44"},  // Blinking.
          {Palette::Sixteen, On(Blue, Blue), {}, "34;44"},           // Unseen, as meant.
          {Palette::Full, On(White, Grey), {}, "38;5;16;48;5;248"},
          {Palette::Full, On(Yellow, Cyan), {}, "38;5;16;48;5;37"},
          {Palette::Full, On(DarkGrey, Black), {}, "38;5;241;48;5;16"},  // Shadows stay dim.
          // The hot letters of Pinsmith's cyan menus, of its menus with "/M", and of the bar.
          {Palette::Sixteen, On(Yellow, Cyan), On(Black, Cyan), "34;46"},
          {Palette::Full, On(Yellow, Cyan), On(Black, Cyan), "38;5;19;48;5;37"},
          {Palette::Sixteen, On(White, Grey), On(Black, Grey), "34;47"},
          {Palette::Full, On(White, Grey), On(Black, Grey), "38;5;19;48;5;248"},
          {Palette::Full, On(Yellow, Red), On(Yellow, Red), "38;5;227;48;5;124"},
      };
  for (const auto& [palette, attribute, text, codes] : cases) {
    EXPECT_EQ(Painted(palette, attribute, text).codes, codes) << static_cast<int>(attribute);
  }
}

}  // namespace
}  // namespace pins::test
