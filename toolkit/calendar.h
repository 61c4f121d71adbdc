// One month as a grid of weeks. It only draws: the keys and the mouse are its user's affair.
#pragma once

#include <array>

#include "platform/terminal.h"
#include "toolkit/dates.h"

namespace pins {

// The days by week and weekday, Sunday first; 0 where there is none.
using MonthGrid = std::array<std::array<int, 7>, 6>;

MonthGrid CalendarFill(int year, int month);

// A box of 43 columns and 15 or 17 rows. What it covered comes back when it goes.
class Calendar {
 public:
  static constexpr Position kUsualCorner{4, 20};

  Calendar(Position corner, Attribute colour) : corner_(corner), colour_(colour) {}

  // Shows the date's month, with its day lit, in place of anything drawn since construction.
  void Draw(Date date) const;

 private:
  void DrawFrame(Date date, int weeks) const;
  void Write(int rows_down, int columns_right, std::string_view text, Attribute colour) const;

  Position corner_;
  Attribute colour_;
  SavedScreen covered_;
};

}  // namespace pins
