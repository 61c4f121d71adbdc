// How weekly records look on the screen.
#pragma once

#include <optional>
#include <string_view>

#include "pinsmith/sides/sides.h"

namespace pins::pinsmith {

// The grid's box and head, and its keys on rows 1 and 25. The form's F1 and F2 stay in the key
// line.
void DrawGridScreen(const GridLayout& layout, std::string_view title, Attribute colour);

// The top row's "F10 = MENU" in this width.
void DrawGridMenuTitle(int width, Attribute colour);

// One character of line art at each of the dividers.
void DrawDividers(const GridLayout& layout, int row, std::string_view art, Attribute colour);

// Leaves nothing in the grid's rows but their dividers.
void ClearGridRows(const GridLayout& layout, Attribute colour);

// The index of the cell that a screen column belongs to.
std::optional<int> CellAt(const GridLayout& layout, int column);

template <typename Field>
void DrawWeekRow(const GridLayout& layout, int row, const Record<Field>& week, Attribute colour) {
  const auto text = [&](const GridCell& cell) { return week.GetField(FieldAt<Field>(cell.field)); };
  WriteAt({row, layout.date_column}, week.GetField(Field::Date), colour);
  for (const GridCell& cell : layout.cells) WriteAt({row, cell.column}, text(cell), colour);
  if (layout.total) WriteAt({row, layout.total->column}, TrimLeft(text(*layout.total)), colour);
}

}  // namespace pins::pinsmith
