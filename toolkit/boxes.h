// Texts, rows and framed boxes on the display. A pop-up keeps a `SavedScreen` while it is open.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace pins {

enum class FrameStyle {
  Double = 0,       // ╔═╗
  DoubleSides = 1,  // ╓─╖
  DoubleTop = 2,    // ╒═╕
  Single = 3,       // ┌─┐
  Blank = 4,
};

struct Box {
  Area area;  // The frame included.
  Attribute colour = 0;
  FrameStyle frame = FrameStyle::Single;
  std::string_view title;  // Takes the first inner row, and a line under it the second.
  bool shadow = true;      // A box too near the right or the lower edge has none anyway.
};

// Clears the box's area and draws it.
void DrawBox(const Box& box);

// The cursor stays where it is.
void WriteAt(Position at, std::string_view text, Attribute colour);

void FillRows(char character, int first_row, int last_row, Attribute colour);
void ClearRow(int row, Attribute colour);

// The grey background, from `first_row` down to the row above the key line.
void FillDesktop(int first_row = 2);

}  // namespace pins
