/*
 * Paints the fixed parts of a weekly grid (box, head, key hints and column dividers), empties its
 * rows, and tells which cell a screen column falls in. The layout passed in supplies the grid's
 * own positions, and nothing is kept between calls.
 */
#include "pinsmith/grid/grid_view.h"

#include "pinsmith/panels/screens.h"
#include "platform/code_page.h"

namespace pins::pinsmith {

void DrawGridScreen(const GridLayout& layout, std::string_view title, Attribute colour) {
  FillDesktop();
  DrawGridMenuTitle(46, kBlackOnCyan);
  ShowEditorClock();
  Display().Fill({{25, 34}, {25, kScreenColumns}}, {' ', kBlackOnCyan});
  WriteAt({25, 36}, layout.tab_hint, kBlackOnCyan);
  WriteAt({25, 77}, "↓ ↑"_pc, kBlackOnCyan);

  DrawBox({layout.area, colour, layout.frame, title});
  // The head lines start in the column of the left border, so they overwrite it on their rows.
  int row = layout.area.first.row + 2;
  for (const std::string_view line : layout.head) {
    WriteAt({row++, layout.area.first.column}, FromUtf8(line), colour);
  }
  // A layout without this flag gets its foot tees from ClearGridRows, which draws them on every
  // call.
  if (layout.foot_tees_without_rows) {
    DrawDividers(layout, layout.area.last.row, layout.foot_tee, colour);
  }
}

void DrawGridMenuTitle(int width, Attribute colour) {
  WriteAt({1, 1}, LeftAligned("    F10 = MENU", width), colour);
}

void DrawDividers(const GridLayout& layout, int row, std::string_view art, Attribute colour) {
  for (const int column : layout.dividers) WriteAt({row, column}, FromUtf8(art), colour);
}

void ClearGridRows(const GridLayout& layout, Attribute colour) {
  const auto [first, last] = layout.area;
  // The loop stops before the bottom border, and the fill leaves out the first and last columns,
  // so the frame survives.
  for (int row = layout.FirstRow(); row < last.row; ++row) {
    Display().Fill({{row, first.column + 1}, {row, last.column - 1}}, {' ', colour});
    DrawDividers(layout, row, "│", colour);
  }
  DrawDividers(layout, last.row, layout.foot_tee, colour);
}

std::optional<int> CellAt(const GridLayout& layout, int column) {
  const std::span<const int> dividers = layout.dividers;
  for (int cell = 0; cell < std::ssize(layout.cells); ++cell) {
    // A cell lies strictly between its divider and the next one, or the right border when no
    // divider follows. With dividers at 10 and 20 and the border at 30, column 15 gives 0, column
    // 25 gives 1, and column 20 gives nothing. The layout needs at least one divider per cell.
    const int end = cell + 1 < std::ssize(dividers) ? dividers[cell + 1] : layout.area.last.column;
    if (column > dividers[cell] && column < end) return cell;
  }
  return std::nullopt;
}

}  // namespace pins::pinsmith
