#include "platform/painter.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace pins::test
