/*
 * Accumulates weekly records into running totals and writes the result over an owner's standings.
 * Add is called once per week and StoreIn once at the end, as Recounted does. Pins come from
 * SeriesOf, so they follow the entries themselves and not a stored sum.
 */
#include "pinsmith/rules/totals.h"

#include "league/records/options.h"
#include "pinsmith/rules/entries.h"
#include "pinsmith/rules/weeks.h"

namespace pins::pinsmith {

void High::Offer(Count new_score, std::string_view new_date) {
  // A tie keeps the earlier date, and a score of 0 never sets one.
  if (new_score <= score) return;
  score = new_score;
  date = new_date;
}

PointValues PointValuesOf(std::vector<std::string> lines) {
  // Pads a short file with empty lines, so that the lookup below stays within the vector. Options
  // are numbered from 1, lines from 0.
  lines.resize(kOptionCount);
  const auto number = [&](Option option) {
    return LeadingNumber(lines[static_cast<int>(option) - 1]);
  };
  return {number(Option::PointsPerString), number(Option::PointsPerSeries)};
}

void TeamTotals::Add(const TeamWeekRecord& week) {
  const std::string_view date = week.GetField(TeamWeekField::Date);
  const int games = StringsOf(week);
  const Count won = PlainNumber(week.GetField(TeamWeekField::TotalPoints));
  points_won += won;
  // What was at stake less what was won: 3 games at 2 points each and 1 for the series make 7, so
  // 5 won means 2 lost.
  points_lost += values.per_series + games * values.per_string - won;
  for (int game = 0; game < games; ++game) {
    single.Offer(PlainNumber(week.GetField(GameField(game))), date);
  }
  const Count pins = SeriesOf(week);
  series.Offer(pins, date);
  strings += games;
  pinfall += pins;
}

void TeamTotals::StoreIn(TeamRecord& team) const {
  using enum TeamFieldNumber;
  team.SetNumber(PointsWon, points_won);
  team.SetNumber(PointsLost, points_lost);
  team.SetNumber(HighSingle, single.score);
  team.SetNumber(HighSeries, series.score);
  team.SetNumber(Pinfall, pinfall);
}

void BowlerTotals::Add(const BowlerWeekRecord& week) {
  const std::string_view date = week.GetField(BowlerWeekField::Date);
  bool bowled_out = false;
  for (int string = 0; string < kMostStrings; ++string) {
    const std::string_view entry = week.GetField(EntryField(string));
    if (HasCode(entry, kBowledOutCode)) {
      bowled_out = true;
    } else if (!HasCode(entry, kAverageCode)) {
      single.Offer(LeadingNumber(entry), date);
      if (HasCode(entry, kNoMarkCode)) no_mark.Offer(LeadingNumber(entry), date);
    }
  }
  const Count pins = SeriesOf(week);
  // A bowled-out entry keeps the whole week from being a high series, but its pins still count in
  // the pinfall below.
  if (!bowled_out) series.Offer(pins, date);
  // Taken from the stored field, so RecountStringsCounted must have run after any change to the
  // entries.
  strings += week.Number(BowlerWeekField::StringsCounted);
  pinfall += pins;
}

void BowlerTotals::StoreIn(BowlerRecord& bowler) const {
  using enum BowlerFieldNumber;
  bowler.SetNumber(Strings, strings);
  bowler.SetNumber(Pinfall, pinfall);
  bowler.SetField(Average, LongAverageText(pinfall, strings));
  bowler.SetNumber(HighSeries, series.score);
  bowler.SetNumber(HighSingle, single.score);
  bowler.SetNumber(HighNoMark, no_mark.score);
}

}  // namespace pins::pinsmith
