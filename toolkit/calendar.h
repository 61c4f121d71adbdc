// One month as a grid of weeks. It only draws: the keys and the mouse are its user's affair.
#pragma once

#include <array>

#include "platform/terminal.h"
#include "toolkit/dates.h"

namespace pins {

inline constexpr int kMostWeeks = 6;  // That a month reaches into.

// The days by week and weekday, Sunday first; 0 where there is none.
using MonthGrid = std::array<std::array<int, kDaysInWeek>, kMostWeeks>;

MonthGrid CalendarFill(int year, int month);

// A box of 43 columns and 15 or 17 rows. What it covered comes back when it goes.
class Calendar {
 public:
  static constexpr Position kUsualCorner{4, 20};

  Calendar(Position corner, Attribute colour) : corner_(corner), colour_(colour) {}

  // Shows the date's month, with its day lit, in place of anything drawn since construction.
  void CalendarDraw(Date date) const;

 protected:
  // Between the screen's positions and offsets: rows down and columns right from the corner.
  Position Place(Position offset) const {
    return {corner_.row + offset.row, corner_.column + offset.column};
  }
  Position Offset(Position at) const { return {at.row - corner_.row, at.column - corner_.column}; }

  void Write(Position offset, std::string_view text) const;
  Attribute colour() const { return colour_; }

 private:
  void DrawFrame(Date date, int weeks) const;
  void CalendarDrawDays(const MonthGrid& grid, int lit_day) const;

  Position corner_;
  Attribute colour_;
  SavedScreen covered_;
};

}  // namespace pins
