// The small questions that Pinsmith and Pinporch ask. Each stays on the screen once it is answered.
#pragma once

#include <string_view>

#include "platform/files.h"
#include "toolkit/fields.h"

namespace pins {

// The box with the buttons YES and NO, of which NO is chosen at first.
bool AskYesNo(std::string_view title, Attribute box_colour, Attribute button_colour);

// "Press ANY key to continue" on the last row.
void ShowAnyKeyPrompt(Attribute colour);

// Shows that prompt, waits for a key or a click, and drops whatever else was typed.
void WaitAnyKey(Attribute colour);

// A titled box of seven rows with a field for a path.
struct PathBox {
  static constexpr int kMaxLength = kLongestTypedPath;

  int top_row = 0;
  std::string_view title;
  bool extended_exit = false;
};

FieldAnswer AskPath(const PathBox& box, std::string_view initial);

// The box "Enter New league path". An answer that is not empty ends in a separator.
FieldAnswer AskLeaguePath(int top_row, std::string_view initial = "");

}  // namespace pins
