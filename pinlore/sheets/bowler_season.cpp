/*
 * Adds one series at a time to a bowler's season. AddSeries first blanks the missed strings in its
 * own copy of the week, then feeds each string to AddString, and last updates the series and the
 * running averages.
 */
#include "pinlore/sheets/bowler_season.h"

#include "pinlore/sheets/layout.h"

namespace pins::pinlore {
namespace {

using enum BowlerWeekField;

// Returns how many there were.
int BlankMissedStrings(BowlerWeekRecord& week) {
  // Nothing was missed when all strings count. Otherwise an entry that is empty or holds
  // kAverageCode is a missed one.
  if (week.Number(StringsCounted) == week.Number(StringsInSeries)) return 0;
  int missed = 0;
  for (int i = 0; i < StringsOf(week); ++i) {
    const std::string_view entry = week.Text(EntryField(i));
    if (!entry.empty() && !Contains(entry, kAverageCode)) continue;
    week.SetField(EntryField(i), "");
    ++missed;
  }
  return missed;
}

void AddString(BowlerSeason& season, const BowlerWeekRecord& week, int string) {
  const std::string_view entry = week.Text(EntryField(string));
  if (Contains(entry, kAverageCode)) return;
  const std::string_view date = week.GetField(Date);
  const Count pins = LeadingNumber(entry);
  const auto score = static_cast<float>(pins);

  StringFigures& figures = season.by_string[string];
  if (HoldsScore(entry)) {
    figures.pins += pins;
    ++figures.count;
  }
  figures.high.Raise(score, date);
  // Without this test a 0 would become the low and no real score could replace it.
  if (pins > 0) figures.low.Lower(score, date);

  // Entries beyond the length of the series count for their position above, but not for the
  // singles of the season.
  if (string >= StringsOf(week)) return;
  season.high_single.Raise(score, date);
  if (pins > 0) season.low_single.Lower(score, date);
  if (Contains(LowerCase(entry), kNoMarkCode)) season.high_no_mark.Raise(score, date);
}

}  // namespace

void Extreme::Raise(float candidate, std::string_view day) {
  // The strict comparison keeps the earlier day when a value is equalled.
  if (candidate > value) *this = {candidate, std::string(day)};
}

void Extreme::Lower(float candidate, std::string_view day) {
  if (candidate < value) *this = {candidate, std::string(day)};
}

bool IsAbsence(const BowlerWeekRecord& week) { return week.Number(StringsCounted) == 0; }

// Call this only for a week that is no absence, or a series of 0 would become the low.
BowlerWeekRecord AddSeries(BowlerSeason& season, BowlerWeekRecord week) {
  season.incomplete += BlankMissedStrings(week);
  for (int i = 0; i < kMostStrings; ++i) AddString(season, week, i);

  const std::string_view date = week.GetField(Date);
  const Count series = week.Number(SeriesPins);
  season.high_series.Raise(static_cast<float>(series), date);
  season.low_series.Lower(static_cast<float>(series), date);

  season.pins += series;
  season.strings += week.Number(StringsCounted);
  // The totals must already include this series: 450 pins in 3 strings give 150, and 480 more in 3
  // give 930 / 6 = 155.
  season.high_average.Raise(Average(season.pins, season.strings), date);
  season.low_average.Lower(Average(season.pins, season.strings), date);
  return week;
}

}  // namespace pins::pinlore
