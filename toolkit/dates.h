// Days of the Gregorian calendar, and the date and the time as the screens show them.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace pins {

inline constexpr int kDaysInWeek = 7;
inline constexpr int kMonthsInYear = 12;

struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31

  bool operator==(const Date&) const = default;
};

// The Julian day number: dates compare as these do, and a difference counts days. The date is not
// checked, so the 32nd of January is the 1st of February.
int DayNumber(Date date);

// 0 is Sunday.
int DayOfWeek(Date date);

int DaysInMonth(int year, int month);
std::string_view MonthName(int month);

enum class DateForm {
  Short,             // "01/05/94"
  ShortWithWeekday,  // "Wednesday  01/05/94"
  Long,              // "January 5, 1994"
  LongWithWeekday,   // "Wednesday January 5, 1994"
};

std::string DateString(const DateTime& now, DateForm form);

// In either form the hour takes two columns.
enum class TimeForm {
  TwelveHour,      // " 9:05:07 pm"
  TwentyFourHour,  // "21:05:07"
};

std::string TimeString(const DateTime& now, TimeForm form);

}  // namespace pins
