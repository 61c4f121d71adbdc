/*
 * Books an accepted series on the bowler and on the team, and builds its weekly record. Each
 * function takes its sums from TotalsOf, so the codes in the entries mean the same in all three
 * places.
 */
#include "pintally/rules/posting.h"

namespace pins::pintally {

void PostToBowler(BowlerRecord& bowler, const Series& series, HighSeriesRule rule) {
  using enum BowlerFieldNumber;
  const SeriesTotals totals = TotalsOf(series);
  bowler.Add(Strings, totals.strings_counted);
  bowler.Add(Pinfall, totals.bowler_total);
  // Has to follow both additions, as the average depends on strings and pinfall alike.
  UpdateAverage(bowler);

  const bool bowled_out = std::ranges::any_of(
      series, [](const std::string& entry) { return entry.ends_with(kBowledOutCode); });
  // "150", an empty entry and "170" make two counted strings of three, so their 320 can be a high
  // series only under AnySeries.
  const bool full = totals.strings_counted == std::ssize(series);
  if (!bowled_out && (full || rule == HighSeriesRule::AnySeries)) {
    bowler.Raise(HighSeries, totals.bowler_total);
  }
  for (const std::string& entry : series) {
    // One bowled-out entry bars the whole series from HighSingle as well, but the no-mark line
    // below still applies.
    if (!bowled_out && !entry.ends_with(kAverageCode)) bowler.Raise(HighSingle, EntryValue(entry));
    if (entry.ends_with(kNoMarkCode)) bowler.Raise(HighNoMark, EntryValue(entry));
  }
}

bool PostToTeam(League& league, const BowlerRecord& bowler, const Series& series) {
  const std::string_view name = bowler.Text(BowlerFieldNumber::Team);
  // Having no team is not a failure: there is nothing to add, so the answer is true.
  if (name == kNoValue) return true;
  const std::optional<int> team = FindTeam(league, name);
  if (team) league.TeamTable[*team].Add(TeamFieldNumber::Pinfall, TotalsOf(series).team_total);
  return team.has_value();
}

// Anything but a no keeps these records, whereas KeepsTeamWeeks wants a yes.
bool KeepsBowlerWeeks(const Options& options) { return !options.IsNo(Option::SaveBowlerStats); }

BowlerWeekRecord WeekOf(const BowlerRecord& bowler, const Series& series, const DateTime& date) {
  using enum BowlerWeekField;
  const SeriesTotals totals = TotalsOf(series);
  BowlerWeekRecord week;
  week.SetField(Date, DateText(date));
  week.SetField(LastName, bowler.GetField(BowlerFieldNumber::LastName));
  week.SetField(FirstName, bowler.GetField(BowlerFieldNumber::FirstName));
  week.SetField(Sex, bowler.GetField(BowlerFieldNumber::Sex));
  week.SetField(Division, bowler.GetField(BowlerFieldNumber::Division));
  // Counts empty entries too; StringsCounted leaves out both empty and average ones.
  week.SetNumber(StringsInSeries, std::ssize(series));
  week.SetNumber(StringsCounted, totals.strings_counted);
  for (int i = 0; i < std::ssize(series); ++i) week.SetField(EntryField(i), series[i]);
  week.SetNumber(SeriesPins, totals.bowler_total);
  return week;
}

}  // namespace pins::pintally
