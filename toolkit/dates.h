// Days of the Gregorian calendar, and the date and the time as the screens show them.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace pins {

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
  Short,  // 01/05/94
  Long,   // Wednesday January 5, 1994
};

std::string DateString(const DateTime& now, DateForm form);

// Always 11 characters: " 9:05:07 pm".
std::string TimeString(const DateTime& now);

}  // namespace pins
