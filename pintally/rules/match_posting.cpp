/*
 * Turns a finished match into changes to the league's tables and into weekly records. PostMatch
 * works out both sides' points first, then PostSide books the bowlers, the team's points and the
 * team's pins for each side in turn. BowlerWeeksOf and TeamWeeksOf only read the league, and
 * TeamWeeksOf gets its points from PointsOf itself, so neither depends on PostMatch having run.
 */
#include "pintally/rules/match_posting.h"

#include "pintally/rules/points.h"
#include "pintally/rules/posting.h"

namespace pins::pintally {
namespace {

// How a team's games count towards its pinfall, and stand in its weekly record.
Basis PinfallBasis(const Options& options) {
  return options.IsNo(Option::AwardPointsByGross) ? Basis::Net : Basis::Gross;
}

void PostTeamTotals(TeamRecord& team, const Side& side, const Options& options) {
  using enum TeamFieldNumber;
  // Single, series and pinfall each have their own option. The two tests here also differ in their
  // fallback: an answer that is neither yes nor no would give Gross for the single and Net for the
  // series.
  const Basis single = options.IsNo(Option::TeamSingleByGross) ? Basis::Net : Basis::Gross;
  const Basis series = options.IsYes(Option::TeamTotalByGross) ? Basis::Gross : Basis::Net;
  for (int game = 0; game < side.strings; ++game) {
    team.Raise(HighSingle, side.GameTotal(game, single));
  }
  team.Raise(HighSeries, side.SeriesTotal(series));
  // Uses the same basis as the games in TeamWeekOf, so those weekly games add up to what is added
  // here.
  team.Add(Pinfall, side.SeriesTotal(PinfallBasis(options)));
}

TeamWeekRecord TeamWeekOf(const League& league, const Side& side, const GamePoints& points,
                          const DateTime& date) {
  using enum TeamWeekField;
  TeamWeekRecord week;
  week.SetField(Date, DateText(date));
  week.SetField(Name, league.TeamTable[side.team].GetField(TeamFieldNumber::Name));
  week.SetNumber(StringsInSeries, side.strings);
  week.SetNumber(TotalPoints, points.total);
  // Stops at the strings of this side; fields for further games stay as the new record has them.
  for (int game = 0; game < side.strings; ++game) {
    week.SetNumber(PointsField(game), points.games[game]);
    week.SetNumber(GameField(game), side.GameTotal(game, PinfallBasis(league.ConfigLines)));
  }
  return week;
}

void PostSide(League& league, const Side& side, const GamePoints& points) {
  for (const ScoreRow& row : side.ScoreGrid) {
    // A row with nothing but average entries leaves the bowler's record alone, yet its pins still
    // count in the team totals below.
    if (TotalsOf(row.games).strings_counted == 0) continue;
    PostToBowler(league.BowlerRecords[row.slot], row.games, HighSeriesRule::FullSeriesOnly);
  }
  // A side that forfeits is posted too: its total is 0, so PostPoints books all the match's points
  // as lost.
  PostPoints(league.TeamTable[side.team], points.total, league.ConfigLines);
  PostTeamTotals(league.TeamTable[side.team], side, league.ConfigLines);
}

}  // namespace

void PostMatch(League& league, const Match& match) {
  const auto [first, second] = PointsOf(match, league.ConfigLines);
  PostSide(league, match[0], first);
  PostSide(league, match[1], second);
}

bool KeepsTeamWeeks(const Options& options) { return options.IsYes(Option::SaveTeamStats); }

std::vector<BowlerWeekRecord> BowlerWeeksOf(const League& league, const Match& match,
                                            const DateTime& date) {
  std::vector<BowlerWeekRecord> weeks;
  for (const Side& side : match) {
    // Makes a record for each row, even one without entries, unlike PostSide.
    for (const ScoreRow& row : side.ScoreGrid) {
      weeks.push_back(WeekOf(league.BowlerRecords[row.slot], row.games, date));
    }
  }
  return weeks;
}

std::vector<TeamWeekRecord> TeamWeeksOf(const League& league, const Match& match,
                                        const DateTime& date) {
  const auto [first, second] = PointsOf(match, league.ConfigLines);
  return {TeamWeekOf(league, match[0], first, date), TeamWeekOf(league, match[1], second, date)};
}

}  // namespace pins::pintally
