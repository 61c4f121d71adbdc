/*
 * Draws framed boxes, texts and filled rows on the shared display. DrawBox puts down the frame,
 * the filling and the shadow first and writes the title over them, taking the characters of each
 * row from the table of frames. Positions count from 1, and an area includes both its ends.
 */
#include "toolkit/boxes.h"

#include <array>
#include <string>

#include "platform/code_page.h"
#include "platform/terminal.h"
#include "platform/text.h"
#include "toolkit/colours.h"

namespace pins {
namespace {

// Each kind of row as its left end, its filling and its right end.
struct Frame {
  std::string_view top;
  std::string_view inner;
  std::string_view separator;
  std::string_view bottom;
};

// Indexed by the number of a FrameStyle, so the order must match that enum.
constexpr std::array<Frame, 5> FrameStyles = {{
    {"╔═╗", "║ ║", "╠═╣", "╚═╝"},
    {"╓─╖", "║ ║", "╟─╢", "╙─╜"},
    {"╒═╕", "│ │", "╞═╡", "╘═╛"},
    {"┌─┐", "│ │", "├─┤", "└─┘"},
    {"   ", "   ", "   ", "   "},
}};

void DrawBoxRow(const Box& box, int row, std::string_view art) {
  // Line characters take three bytes each in UTF-8 and one after this, so the indexes 0 to 2 pick
  // the left end, the filling and the right end.
  const std::string parts = FromUtf8(art);
  const Position left{row, box.area.first.column};
  const Position right{row, box.area.last.column};
  Display().Fill({left, right}, {parts[1], box.colour});
  Display().Fill({left, left}, {parts[0], box.colour});
  Display().Fill({right, right}, {parts[2], box.colour});
}

void DrawShadow(Area area) {
  const auto [first, last] = area;
  // The shadow takes two columns to the right and one row below, and it must also leave the last
  // column and the key line free.
  if (last.column >= kScreenColumns - 2 || last.row >= kScreenRows - 1) return;
  const Position corner{last.row + 1, last.column + 2};
  Display().Recolour({{first.row + 1, last.column + 1}, corner}, kShadow);
  Display().Recolour({{last.row + 1, first.column + 2}, corner}, kShadow);
}

}  // namespace

void DrawBox(const Box& box) {
  const Frame& frame = FrameStyles.at(static_cast<std::size_t>(box.frame));
  const auto [first, last] = box.area;
  DrawBoxRow(box, first.row, frame.top);
  for (int row = first.row + 1; row < last.row; ++row) DrawBoxRow(box, row, frame.inner);
  DrawBoxRow(box, last.row, frame.bottom);
  if (box.shadow) DrawShadow(box.area);
  if (box.title.empty()) return;

  // For columns 23 to 57 and a title of ten characters this gives 23 + 17 - 5 = 35.
  const int column = first.column + (last.column - first.column) / 2 - Length(box.title) / 2;
  WriteAt({first.row + 1, column}, box.title, box.colour);
  DrawBoxRow(box, first.row + 2, frame.separator);
}

void WriteAt(Position at, std::string_view text, Attribute colour) {
  Display().Write(at, text, colour);
}

void FillRows(char character, int first_row, int last_row, Attribute colour) {
  Display().Fill(Rows(first_row, last_row), {character, colour});
}

void ClearRow(int row, Attribute colour) { FillRows(' ', row, row, colour); }

void FillDesktop(int first_row) { FillRows("▓"_pc.front(), first_row, kScreenRows - 1, kPlain); }

}  // namespace pins
