/*
 * Lays out a month as weeks and draws it as a table. CalendarDraw fills the grid, puts back the
 * covered screen, draws a frame for five or six weeks and then writes the days. The frame must
 * come first, because its rows hold blanks where the days go.
 */
#include "toolkit/calendar.h"

#include <string>

#include "platform/code_page.h"
#include "platform/text.h"
#include "toolkit/boxes.h"
#include "toolkit/colours.h"

namespace pins {
namespace {

std::string CalendarCellText(int number) { return RightAligned(std::to_string(number), 2); }

}  // namespace

MonthGrid CalendarFill(int year, int month) {
  MonthGrid grid{};
  // 1 March 1997 is a Saturday, so it takes cell 6, and the 31st takes cell 36: week 5, weekday 1,
  // both counted from 0.
  int cell = DayOfWeek({year, month, 1});
  for (int day = 1; day <= DaysInMonth(year, month); ++day, ++cell) {
    grid.at(cell / kDaysInWeek).at(cell % kDaysInWeek) = day;
  }
  return grid;
}

void Calendar::CalendarDraw(Date date) const {
  const MonthGrid grid = CalendarFill(date.year, date.month);
  // Days fill a week from Sunday on, so the first cell of the last week tells whether the month
  // reaches it.
  const int weeks = grid.back().front() == 0 ? kMostWeeks - 1 : kMostWeeks;
  // Without this, a box of 15 rows would leave the lower edge of an earlier one of 17 on the
  // screen.
  covered_.Restore();
  DrawFrame(date, weeks);
  CalendarDrawDays(grid, date.day);
}

void Calendar::Write(Position offset, std::string_view text) const {
  WriteAt(Place(offset), text, colour_);
}

void Calendar::DrawFrame(Date date, int weeks) const {
  const int bottom = 4 + 2 * weeks;
  const std::string title = std::string(MonthName(date.month)) + " " + CalendarCellText(date.year);
  DrawBox({{corner_, Place({bottom, 42})}, colour_, FrameStyle::Double, title});
  Write({2, 0}, "╠═════╤═════╤═════╤═════╤═════╤═════╤═════╣"_pc);
  Write({3, 0}, "║ Sun │ Mon │ Tue │ Wed │ Thu │ Fri │ Sat ║"_pc);
  for (int row = 4; row < bottom; row += 2) {
    Write({row, 0}, "╟─────┼─────┼─────┼─────┼─────┼─────┼─────╢"_pc);
    Write({row + 1, 0}, "║     │     │     │     │     │     │     ║"_pc);
  }
  Write({bottom, 0}, "╚═════╧═════╧═════╧═════╧═════╧═════╧═════╝"_pc);
}

void Calendar::CalendarDrawDays(const MonthGrid& grid, int lit_day) const {
  for (int week = 0; week < kMostWeeks; ++week) {
    for (int weekday = 0; weekday < kDaysInWeek; ++weekday) {
      const int day = grid.at(week).at(weekday);
      if (day == 0) continue;
      // A cell is five characters wide, and the sixth column is its divider.
      WriteAt(Place({5 + 2 * week, 1 + 6 * weekday}), "  " + CalendarCellText(day) + " ",
              day == lit_day ? kYellowOnRed : colour_);
    }
  }
}

}  // namespace pins
