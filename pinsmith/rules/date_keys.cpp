/*
 * Works out the date to which a calendar key leads, or nothing when the key is refused.
 */
#include "pinsmith/rules/date_keys.h"

#include <algorithm>

namespace pins::pinsmith {
namespace {

constexpr int kLastYear = 32000;

// Brings the day into the month: 31 January moved on a month becomes 28 or 29 February.
Date WithinMonth(Date date, int day) {
  return {date.year, date.month, std::clamp(day, 1, DaysInMonth(date.year, date.month))};
}

std::optional<Date> StepDay(Date date, int step) {
  const Date next = WithinMonth(date, date.day + step);
  // At either end of the month the date stays the same, which counts as refused. Up and Down
  // return the date even then.
  return next == date ? std::nullopt : std::optional(next);
}

std::optional<Date> StepMonths(Date date, int step) {
  // Months are counted from year 0, so December 2023 plus one is 24288, which gives 2024 and month
  // 1.
  const int months = date.year * kMonthsInYear + date.month - 1 + step;
  if (months < 0 || months / kMonthsInYear > kLastYear) return std::nullopt;
  return WithinMonth({months / kMonthsInYear, months % kMonthsInYear + 1}, date.day);
}

}  // namespace

std::optional<Date> MoveDate(Date date, Key key) {
  switch (key) {
    case Key::Up: return WithinMonth(date, date.day - kDaysInWeek);
    case Key::Down: return WithinMonth(date, date.day + kDaysInWeek);
    case Key::Left: return StepDay(date, -1);
    case Key::Right: return StepDay(date, 1);
    case Key::PageUp: return StepMonths(date, -1);
    case Key::PageDown: return StepMonths(date, 1);
    case Key::CtrlLeft: return StepMonths(date, -kMonthsInYear);
    case Key::CtrlRight: return StepMonths(date, kMonthsInYear);
    default: return std::nullopt;
  }
}

}  // namespace pins::pinsmith
