/*
 * Draws boxed menus and moves a light bar over their lines until a row is chosen or Esc is
 * pressed. The bar lives in two places: `MenuSelect` holds its row, and the colour on the screen
 * tells whether that row is lit. A menu must therefore have been drawn before it is worked.
 */
#include "league/kit/menu.h"

#include <optional>

#include "league/kit/drawing.h"
#include "league/kit/hot_keys.h"
#include "platform/terminal.h"

namespace pins {
namespace {

int RowCount(const Menu& menu) { return static_cast<int>(menu.ScreenLines.size()); }

Position PlaceOf(const Menu& menu, int row) {
  return {menu.first_line.row + row, menu.first_line.column};
}

// Looks at the first cell of the line only, so whatever recolours that cell also changes the
// answer.
bool IsHighlighted(const State& state, const Menu& menu, int row) {
  return Display().At(PlaceOf(menu, row)).attribute == AttributeOf(state, ink::kLightBar);
}

// The row that a click or a digit picks while the bar is on `row`.
std::optional<int> PickedRow(const Menu& menu, int row, const Event& event) {
  if (event.key == Key::LeftClick) {
    const int picked = event.pointer.row - menu.first_line.row;
    // Checked first, because the row is used as an index into the lines just below.
    if (picked < 0 || picked >= RowCount(menu)) return std::nullopt;
    const Position start = PlaceOf(menu, picked);
    // Both ends count as inside, hence the -1: 20 characters from column 33 end at column 52.
    const Area text = {start, {start.row, start.column + Length(menu.ScreenLines[picked]) - 1}};
    if (menu.pointer_limits.value_or(text).Holds(event.pointer)) return picked;
  } else if (IsDigit(event.Character()) && menu.digits_allowed && row == 0) {
    // Mirrors `RowNumber`: "3" gives index 2 and "0" gives index 9, the tenth row. Digits count
    // only while the bar is on the top row.
    const int picked = event.Character() == '0' ? 9 : event.Character() - '1';
    if (picked < RowCount(menu)) return picked;
  }
  return std::nullopt;
}

}  // namespace

// Row 0 becomes "1) " and row 9 becomes "0) "; from row 10 the labels repeat.
std::string RowNumber(int row) { return std::to_string((row + 1) % 10) + ") "; }

Menu DrawMenuBox(const State& state, std::string_view title, std::vector<std::string> lines,
                 Position corner) {
  // Padded to the title's width, so that the bar spans the box.
  for (std::string& line : lines) line = LeftAligned(line, Length(title));
  DrawTitledBox(state, corner, title, lines, ink::kForm);
  // Skips the top edge, the title and the rule, and one column of frame: a corner at {3, 32} puts
  // the first line at {6, 33}.
  return {{corner.row + 3, corner.column + 1}, std::move(lines)};
}

void ToggleMenuHighlight(const State& state, const Menu& menu, int row) {
  Put(state, PlaceOf(menu, row), menu.ScreenLines[row],
      IsHighlighted(state, menu, row) ? ink::kForm : ink::kLightBar);
}

Selection MenuSelect(State& state, const Menu& menu, int start_row,
                     const MenuKeyHandler& other_key) {
  int row = start_row;
  // The old row is unlit before the new one is lit. At either end the clamp gives the same row,
  // and the two toggles cancel out. The menu needs at least one line, or the upper limit would be
  // -1.
  const auto move_bar = [&](int target) {
    ToggleMenuHighlight(state, menu, row);
    row = std::clamp(target, 0, RowCount(menu) - 1);
    ToggleMenuHighlight(state, menu, row);
  };

  while (true) {
    // Tested on every turn, so the bar comes back if something drawn meanwhile has wiped it.
    if (!IsHighlighted(state, menu, row)) ToggleMenuHighlight(state, menu, row);
    const Event event = ReadKey(state);
    if (event.key == Key::Enter) return {row};
    if (event.key == Key::Escape || event.key == Key::RightClick) {
      return {.SelectedRow = row, .EscapeStatus = true};
    }
    if (const std::optional<int> picked = PickedRow(menu, row, event)) {
      move_bar(*picked);
      return {row};
    }
    if (event.key == Key::Down || event.Character() == '+') {
      move_bar(row + 1);
    } else if (event.key == Key::Up || event.Character() == '-') {
      move_bar(row - 1);
    } else if (other_key) {
      other_key(event.key, row);
    }
  }
}

Selection SelectFromSubMenu(State& state, std::string_view title, Topic topic,
                            std::vector<std::string> lines) {
  ClearWorkArea();
  const Menu menu = DrawMenuBox(state, title, std::move(lines));
  ShowKeyHelp(state);
  // In place before the wait, so F1 explains this menu. It is not put back on return.
  state.screen.HelpTopic = topic;
  return MenuSelect(state, menu);
}

}  // namespace pins
