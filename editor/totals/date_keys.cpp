/*
 * Works out where a key takes a date. Steps of a day or a week stay within the month, while steps
 * of a month or a year shorten the day where they must.
 */
#include "editor/totals/date_keys.h"

#include <algorithm>

namespace pins::editor {
namespace {

constexpr int kLastYear = 32000;

Date WithinMonth(Date date, int day) {
  return {date.year, date.month, std::clamp(day, 1, DaysInMonth(date.year, date.month))};
}

std::optional<Date> StepDay(Date date, int step) {
  const Date next = WithinMonth(date, date.day + step);
  // On the 1st, a step back is clamped to the 1st again, which counts as no move.
  return next == date ? std::nullopt : std::optional(next);
}

std::optional<Date> StepMonths(Date date, int step) {
  // Counts months from year 0: January 2026 less one is 24311, which gives year 2025, month 12.
  const int months = date.year * 12 + date.month - 1 + step;
  // Negative counts need their own test, because -1 / 12 is 0 and would pass as year 0.
  if (months < 0 || months / 12 > kLastYear) return std::nullopt;
  return WithinMonth({months / 12, months % 12 + 1}, date.day);
}

}  // namespace

std::optional<Date> MoveDate(Date date, Key key) {
  switch (key) {
    case Key::Up: return WithinMonth(date, date.day - 7);
    case Key::Down: return WithinMonth(date, date.day + 7);
    case Key::Left: return StepDay(date, -1);
    case Key::Right: return StepDay(date, 1);
    case Key::PageUp: return StepMonths(date, -1);
    case Key::PageDown: return StepMonths(date, 1);
    case Key::CtrlLeft: return StepMonths(date, -12);
    case Key::CtrlRight: return StepMonths(date, 12);
    default: return std::nullopt;
  }
}

}  // namespace pins::editor
