// Menus with a light bar.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/kit/state.h"
#include "platform/keys.h"

namespace pins {

// Where nearly every menu box has its corner.
inline constexpr Position kMenuCorner = {3, 29};

// Lines on the screen, one below the other, that the bar can stand on.
struct Menu {
  Position first_line;
  std::vector<std::string> ScreenLines;
  bool digits_allowed = true;  // A digit picks its line, but only while the bar is on the first.
  std::optional<Area> pointer_limits;  // Where a click counts, if not just on the lines' text.
};

struct Selection {
  int SelectedRow = 0;  // From 0. After Esc or a right click, the row the bar was on.
  bool EscapeStatus = false;
};

// "1) " for the first row, and so on to "0) " for the tenth: the digit that picks it.
std::string RowNumber(int row);

// Draws the lines in a box as wide as its title.
Menu DrawMenuBox(const State& state, std::string_view title, std::vector<std::string> lines,
                 Position corner = kMenuCorner);

// Puts the bar on the row, or takes it off.
void ToggleMenuHighlight(const State& state, const Menu& menu, int row);

// Gets the keys that mean nothing to the menu. It may change the menu's lines.
using MenuKeyHandler = std::function<void(Key key, int row)>;

// Lets the user choose by key or mouse. The bar stays on the row that is returned.
Selection MenuSelect(State& state, const Menu& menu, int start_row = 0,
                     const MenuKeyHandler& other_key = {});

// Runs a menu alone in the work area, with the key help below it.
Selection SelectFromSubMenu(State& state, std::string_view title, Topic topic,
                            std::vector<std::string> lines);

}  // namespace pins
