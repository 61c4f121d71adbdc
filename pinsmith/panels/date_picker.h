#pragma once

#include <optional>

#include "platform/keys.h"
#include "toolkit/calendar.h"

namespace pins::pinsmith {

// A calendar to pick a day from, with keys or the mouse.
class CalendarPicker : private Calendar {
 public:
  CalendarPicker(Date date, Position corner, Attribute colour)
      : Calendar(corner, colour), date_(date) {}

  // Nothing after Esc or a right click.
  std::optional<Date> CalendarPickerRun();

 private:
  void Draw() const;
  void ShowKeys() const;
  // The key that a left click stands for, if any.
  std::optional<Key> Click(Position pointer);

  Date date_;
};

}  // namespace pins::pinsmith
