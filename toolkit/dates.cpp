/*
 * Works out day numbers, weekdays and month lengths, and formats dates and times for the screens.
 * DayOfWeek and DaysInMonth both rest on DayNumber, so leap years are handled in that one place.
 * The formatting functions do not use it: they take the weekday from the DateTime as it is given.
 */
#include "toolkit/dates.h"

#include <array>

#include "platform/text.h"

namespace pins {
namespace {

constexpr std::array<std::string_view, kMonthsInYear> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::array<std::string_view, kDaysInWeek> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The calendar repeats itself after this many years, which hold this many days.
constexpr int kCycleYears = 400;
// That is 400 * 365 and 97 leap days. It is also 20871 whole weeks, so the weekdays repeat with
// the cycle.
constexpr int kCycleDays = 146097;

std::string ShortDate(const DateTime& now) {
  return TwoDigits(now.month) + "/" + TwoDigits(now.day) + "/" + TwoDigits(now.year % 100);
}

std::string LongDate(const DateTime& now) {
  return std::string(MonthName(now.month)) + " " + std::to_string(now.day) + ", " +
         std::to_string(now.year);
}

std::string TimeWithHour(const DateTime& now, int hour) {
  return RightAligned(std::to_string(hour), 2) + ":" + TwoDigits(now.minute) + ":" +
         TwoDigits(now.second);
}

}  // namespace

int DayNumber(Date date) {
  // Years begin in March here, so that a leap day comes last, and are counted from one cycle
  // before the year 0, so that none is negative.
  const bool early = date.month <= 2;
  const int month = early ? date.month + 9 : date.month - 3;
  const int year = (early ? date.year - 1 : date.year) + kCycleYears;
  // 5 January 1994 has the month 10 and the year 2393 here: 840057 + 33968 + 306 = 874331, from
  // which the next line makes 2449358.
  const int days = kCycleDays * (year / 100) / 4 + 1461 * (year % 100) / 4 + (153 * month + 2) / 5;
  return days - kCycleDays + date.day + 1721119;
}

int DayOfWeek(Date date) { return (DayNumber(date) + 1) % kDaysInWeek; }

int DaysInMonth(int year, int month) {
  // December asks for month 13, which DayNumber counts as the January after it, so nothing has to
  // be carried into the year.
  return DayNumber({year, month + 1, 1}) - DayNumber({year, month, 1});
}

std::string_view MonthName(int month) { return kMonthNames.at(month - 1); }

std::string DateString(const DateTime& now, DateForm form) {
  // Looked up for every form, so now.weekday must be 0 to 6 even where it is not shown; at()
  // throws otherwise.
  const std::string weekday(kWeekdayNames.at(now.weekday));
  switch (form) {
    case DateForm::Short: return ShortDate(now);
    case DateForm::ShortWithWeekday: return weekday + "  " + ShortDate(now);
    case DateForm::Long: return LongDate(now);
    default: return weekday + " " + LongDate(now);
  }
}

std::string TimeString(const DateTime& now, TimeForm form) {
  if (form == TimeForm::TwentyFourHour) return TimeWithHour(now, now.hour);
  // Hours 0 and 12 both show as 12, and 21 shows as 9.
  const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
  return TimeWithHour(now, hour) + (now.hour < 12 ? " am" : " pm");
}

}  // namespace pins
