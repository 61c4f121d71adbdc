/*
 * Checks the toolkit's date functions, first against std::chrono and then against fixed texts. One
 * walk through the days of a month yields the expected day numbers, month length and calendar page
 * together.
 */
#include "toolkit/dates.h"

#include <gtest/gtest.h>

#include <chrono>

#include "toolkit/calendar.h"

namespace pins::test {
namespace {

namespace chrono = std::chrono;

TEST(Dates, AgreeWithTheStandardCalendar) {
  // The standard calendar counts from January 1, 1970 as 0, so this constant shifts its count to
  // the toolkit's: January 2, 1970 is 2440589.
  constexpr int kDayNumberOf1970 = 2440588;
  for (const int year : {0, 1, 1899, 1900, 1995, 1996, 1997, 2000, 2026, 2100, 9999, 32000}) {
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::to_string(month) + "-" + std::to_string(year));
      MonthGrid grid{};
      int week = 0;
      int day = 1;
      // Stops at the first day that does not exist, so `day` ends one past the month's length: 30
      // for February 1996, which has 29 days.
      for (; (chrono::year(year) / month / day).ok(); ++day) {
        const chrono::sys_days date = chrono::year(year) / month / day;
        const unsigned weekday = chrono::weekday(date).c_encoding();
        ASSERT_EQ(DayNumber({year, month, day}),
                  kDayNumberOf1970 + date.time_since_epoch().count());
        grid.at(week).at(weekday) = day;
        // Saturday is 6 and closes a row, so weeks start on Sunday. Cells outside the month keep
        // their zero.
        if (weekday == 6) ++week;
      }
      ASSERT_EQ(DaysInMonth(year, month), day - 1);
      ASSERT_EQ(CalendarFill(year, month), grid);
    }
  }
}

TEST(Dates, AsTexts) {
  const DateTime day{.year = 2005, .month = 1, .day = 5, .weekday = 3};
  EXPECT_EQ(DateString(day, DateForm::Short), "01/05/05");
  EXPECT_EQ(DateString(day, DateForm::ShortWithWeekday), "Wednesday  01/05/05");
  EXPECT_EQ(DateString(day, DateForm::Long), "January 5, 2005");
  EXPECT_EQ(DateString(day, DateForm::LongWithWeekday), "Wednesday January 5, 2005");

  // The edges of the twelve-hour clock: hour 0 is 12 am and hour 12 is 12 pm. One-digit hours are
  // padded with a blank.
  const std::tuple<DateTime, std::string, std::string> times[] = {
      {{.hour = 0, .minute = 7, .second = 9}, "12:07:09 am", " 0:07:09"},
      {{.hour = 11, .minute = 59, .second = 59}, "11:59:59 am", "11:59:59"},
      {{.hour = 12}, "12:00:00 pm", "12:00:00"},
      {{.hour = 21, .minute = 5, .second = 7}, " 9:05:07 pm", "21:05:07"},
  };
  for (const auto& [time, twelve_hour, twenty_four_hour] : times) {
    EXPECT_EQ(TimeString(time, TimeForm::TwelveHour), twelve_hour);
    EXPECT_EQ(TimeString(time, TimeForm::TwentyFourHour), twenty_four_hour);
  }
}

}  // namespace
}  // namespace pins::test
