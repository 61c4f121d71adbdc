// Turns a screen into the escape sequences that bring a terminal up to date. For platform/ only.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/screen.h"

namespace pins {

enum class Palette { Monochrome, Sixteen, Full };

struct WindowSize {
  int rows = kScreenRows;
  int columns = kScreenColumns;

  // A window may be one row short: a row of background is then left out.
  bool HoldsScreen() const { return rows >= kScreenRows - 1 && columns >= kScreenColumns; }
};

class Painter {
 public:
  // Starts from a window whose contents are unknown.
  Painter(Palette palette, WindowSize size) : palette_(palette), size_(size) {}

  // The bytes that make the window show `screen`; none when it already does.
  std::string Paint(const Screen& screen);

  // The screen position that the window shows at `at`.
  Position ScreenPosition(Position at) const;

 private:
  void PaintCells(const Screen& screen);
  void PaintCursor(Cursor cursor);
  void MoveTo(Position at);
  void SetPen(Cell cell);
  int WindowRow(int screen_row) const;

  Palette palette_;
  WindowSize size_;
  std::string bytes_;

  // What the window is known to hold.
  bool cleared_ = false;
  int omitted_row_ = kScreenRows + 1;
  std::array<std::optional<Screen::Row>, kScreenRows> rows_;
  std::optional<Position> position_;
  std::optional<Cell> pen_;  // The last cell painted, whose colours the pen has.
  CursorShape shape_ = CursorShape::Hidden;
};

}  // namespace pins
