#include "platform/painter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tests/support/emulator.h"

namespace pins::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr Attribute kBlinking = 0x80;

class Painting : public testing::Test {
 protected:
  std::string Paint() {
    const std::string bytes = painter.Paint(screen);
    terminal.Receive(bytes);
    return bytes;
  }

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
  screen.Recolour({{5, 10}, {5, 12}}, On(Colour::Yellow, Colour::Red));
  EXPECT_THAT(Paint(), AllOf(HasSubstr("\x1b[48;5;124m"), Not(HasSubstr("38;5;"))));
  ExpectShown();

  screen.Write({5, 20}, "x", On(Colour::Grey, Colour::Red) | kBlinking);
  Paint();
  ExpectShown();
  screen.Write({5, 21}, "y", On(Colour::Grey, Colour::Red));
  Paint();
  ExpectShown();
}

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

// The relative luminance of the web's contrast guidelines.
double Luminance(std::uint32_t rgb) {
  const auto channel = [rgb](int shift) {
    const double value = (rgb >> shift & 0xFF) / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

struct Pen {
  int foreground = -1;
  int background = -1;
};

// The first pen after the window is cleared: that of the cell at the top left.
Pen FirstPen(std::string_view bytes) {
  const std::size_t start = bytes.find("\x1b[0;");
  const std::size_t end = bytes.find('m', start);
  std::string_view codes = bytes.substr(start + 4, end - start - 4);
  Pen pen;
  while (!codes.empty()) {
    const std::size_t semicolon = std::min(codes.find(';'), codes.size());
    const int code = std::stoi(std::string(codes.substr(0, semicolon)));
    if (code >= 30 && code <= 37) pen.foreground = code - 30;
    if (code >= 90 && code <= 97) pen.foreground = code - 90 + 8;
    if (code >= 40 && code <= 47) pen.background = code - 40;
    codes.remove_prefix(std::min(semicolon + 1, codes.size()));
  }
  return pen;
}

std::string Painted(Palette palette, Attribute attribute) {
  Screen screen;
  screen.Write({1, 1}, "x", attribute);
  return Painter(palette, {}).Paint(screen);
}

double Contrast(Pen pen) {
  const double a = Luminance(kXterm.at(pen.foreground));
  const double b = Luminance(kXterm.at(pen.background));
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST(Painter, InSixteenColoursEveryPairReadsInXtermsOwnColours) {
  for (int attribute = 0; attribute < 0x100; ++attribute) {
    if ((attribute & 0x0F) == (attribute >> 4 & 0x07)) continue;  // Meant to be unseen.
    const Pen pen = FirstPen(Painted(Palette::Sixteen, static_cast<Attribute>(attribute)));
    EXPECT_GE(Contrast(pen), 3) << "attribute " << attribute << ": " << pen.foreground << " on "
                                << pen.background;
  }
}

TEST(Painter, InSixteenColoursShowsBlackOrWhiteWhereItsOwnWouldNotRead) {
  using enum Colour;
  const std::vector<std::pair<Attribute, std::string_view>> cases = {
      {On(Yellow, Blue), "\x1b[0;93;44m"},         // The headings of score entry.
      {On(Red, Grey), "\x1b[0;31;47m"},            // Errors in the message box.
      {On(White, Grey), "\x1b[0;30;47m"},          // Messages and the help's prompt.
      {On(Yellow, Cyan), "\x1b[0;30;46m"},         // Pinsmith's search box.
      {0x80 | On(Grey, Blue), "\x1b[0;5;37;44m"},  // Blinking.
      {On(Blue, Blue), "\x1b[0;34;44m"},           // Unseen, as meant.
  };
  for (const auto& [attribute, pen] : cases) {
    EXPECT_THAT(Painted(Palette::Sixteen, attribute), testing::HasSubstr(pen));
  }
  EXPECT_THAT(Painted(Palette::Full, On(White, Grey)), testing::HasSubstr("38;5;231;48;5;248m"));
}

}  // namespace
}  // namespace pins::test
