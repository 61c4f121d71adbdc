#pragma once

#include <optional>

#include "platform/keys.h"
#include "toolkit/calendar.h"

namespace pins::editor {

// A calendar to pick a day from, with keys or the mouse.
class CalendarPicker {
 public:
  CalendarPicker(Date date, Position corner, Attribute colour)
      : calendar_(corner, colour), date_(date), corner_(corner), colour_(colour) {}

  // Nothing after Esc or a right click.
  std::optional<Date> Run();

 private:
  void Draw() const;
  void ShowKeys() const;
  // The key that a left click stands for, if any.
  std::optional<Key> Click(Position pointer);

  Position Place(int rows_down, int columns_right) const {
    return {corner_.row + rows_down, corner_.column + columns_right};
  }

  Calendar calendar_;
  Date date_;
  Position corner_;
  Attribute colour_;
};

}  // namespace pins::editor
