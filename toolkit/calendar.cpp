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
  int cell = DayOfWeek({year, month, 1});
  for (int day = 1; day <= DaysInMonth(year, month); ++day, ++cell) {
    grid.at(cell / 7).at(cell % 7) = day;
  }
  return grid;
}

void Calendar::Draw(Date date) const {
  const MonthGrid grid = CalendarFill(date.year, date.month);
  const int weeks = grid.back().front() == 0 ? 5 : 6;
  covered_.Restore();
  DrawFrame(date, weeks);
  for (int week = 0; week < weeks; ++week) {
    for (int weekday = 0; weekday < 7; ++weekday) {
      const int day = grid.at(week).at(weekday);
      if (day == 0) continue;
      Write(5 + 2 * week, 1 + 6 * weekday, "  " + CalendarCellText(day) + " ",
            day == date.day ? kYellowOnRed : colour_);
    }
  }
}

void Calendar::DrawFrame(Date date, int weeks) const {
  const int bottom = 4 + 2 * weeks;
  const std::string title = std::string(MonthName(date.month)) + " " + CalendarCellText(date.year);
  DrawBox({.area = {corner_, {corner_.row + bottom, corner_.column + 42}},
           .colour = colour_,
           .frame = FrameStyle::Double,
           .title = title});
  Write(2, 0, "╠═════╤═════╤═════╤═════╤═════╤═════╤═════╣"_pc, colour_);
  Write(3, 0, "║ Sun │ Mon │ Tue │ Wed │ Thu │ Fri │ Sat ║"_pc, colour_);
  for (int row = 4; row < bottom; row += 2) {
    Write(row, 0, "╟─────┼─────┼─────┼─────┼─────┼─────┼─────╢"_pc, colour_);
    Write(row + 1, 0, "║     │     │     │     │     │     │     ║"_pc, colour_);
  }
  Write(bottom, 0, "╚═════╧═════╧═════╧═════╧═════╧═════╧═════╝"_pc, colour_);
}

void Calendar::Write(int rows_down, int columns_right, std::string_view text,
                     Attribute colour) const {
  WriteAt({corner_.row + rows_down, corner_.column + columns_right}, text, colour);
}

}  // namespace pins
