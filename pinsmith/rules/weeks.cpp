/*
 * Interprets the texts inside weekly records: dates as day numbers, score entries as pins and
 * codes. The two recount functions write derived fields back into a bowler's week and should
 * follow any edit of its entries.
 */
#include "pinsmith/rules/weeks.h"

#include <algorithm>

#include "pinsmith/rules/entries.h"
#include "toolkit/dates.h"

namespace pins::pinsmith {
namespace {

// For "mm-dd-yyyy" the year is at offset 6, the month at 0 and the day at 3. Day numbers are
// compared because the text begins with the month: "12-31-1993" would sort after "01-01-1994".
int DayOf(std::string_view date) {
  const auto number = [&](int first, int length) {
    return static_cast<int>(LeadingNumber(date.substr(first, length)));
  };
  return DayNumber({number(6, 4), number(0, 2), number(3, 2)});
}

}  // namespace

bool DateRange::Holds(std::string_view date) const {
  const int day = DayOf(date);
  return day >= DayOf(start) && day <= DayOf(finish);
}

bool HasCode(std::string_view entry, std::string_view code) {
  // Only the entry is folded, so a code given in capitals would never match.
  const auto same = [](char in_entry, char in_code) { return LowerCase(in_entry) == in_code; };
  return std::search(entry.begin(), entry.end(), code.begin(), code.end(), same) != entry.end();
}

Count SeriesOf(const TeamWeekRecord& week) {
  Count series = 0;
  for (int game = 0; game < StringsOf(week); ++game) {
    series += PlainNumber(week.GetField(GameField(game)));
  }
  return series;
}

Count SeriesOf(const BowlerWeekRecord& week) {
  Count series = 0;
  for (int string = 0; string < kMostStrings; ++string) {
    const std::string_view entry = week.GetField(EntryField(string));
    // LeadingNumber takes the digits ahead of a code, where PlainNumber would give 0.
    if (!HasCode(entry, kAverageCode)) series += LeadingNumber(entry);
  }
  return series;
}

void RecountStringsCounted(BowlerWeekRecord& week) {
  int counted = 0;
  for (int string = 0; string < StringsOf(week); ++string) {
    const std::string_view entry = week.Text(EntryField(string));
    if (!entry.empty() && !HasCode(entry, kAverageCode)) ++counted;
  }
  week.SetNumber(BowlerWeekField::StringsCounted, counted);
}

void RecountSeriesPins(BowlerWeekRecord& week) {
  week.SetNumber(BowlerWeekField::SeriesPins, SeriesOf(week));
}

}  // namespace pins::pinsmith
