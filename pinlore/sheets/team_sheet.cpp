/*
 * Prints one team's season: its bowlers, a line for each match with running totals, and the lows
 * and highs. The constructor groups the weekly records by team name. For each match Print first
 * adds it to a TeamSeason and then prints it, so the totals on a line include that line's match.
 */
#include "pinlore/sheets/team_sheet.h"

#include <optional>

#include "pinlore/sheets/layout.h"

namespace pins::pinlore {
namespace {

// Used for teams and for their weekly records alike, so both kinds of field need a Name. Letter
// case does not matter here, unlike in the list of bowlers in PrintHeading.
template <typename Field>
std::string TeamKey(const Record<Field>& team) {
  return UpperCase(team.Text(Field::Name));
}

// The sum of a field that comes once for each game.
Count SumOfGames(const TeamWeekRecord& match, TeamWeekField (*field)(int)) {
  Count sum = 0;
  for (int i = 0; i < kMostStrings; ++i) sum += match.Number(field(i));
  return sum;
}

// The highs can start from 0, but a low has no such start and stays empty until a value comes.
struct TeamSeason {
  Count points = 0;
  Count strings = 0;
  Count pins = 0;
  Count high_single = 0;
  Count high_series = 0;
  std::optional<Count> low_single;
  std::optional<Count> low_series;

  void Add(const TeamWeekRecord& match) {
    const Count series = SumOfGames(match, GameField);
    points += match.Number(TeamWeekField::TotalPoints);
    strings += match.Number(TeamWeekField::StringsInSeries);
    pins += series;
    high_series = std::max(high_series, series);
    // The first series becomes the low itself, since value_or then compares it with itself. Games
    // of 800, 750 and 820 give a low series of 2370 and a low single of 750.
    low_series = std::min(low_series.value_or(series), series);
    for (int i = 0; i < kMostStrings; ++i) {
      const Count game = match.Number(GameField(i));
      high_single = std::max(high_single, game);
      // A game of 0 is left out, or it would remain the low for good.
      if (game > 0) low_single = std::min(low_single.value_or(game), game);
    }
  }
};

void PrintHeading(SheetWriter& sheet, const League& league, const TeamRecord& team) {
  const std::string name(team.Text(TeamFieldNumber::Name));
  const Options& options = league.ConfigLines;
  PrintTitle(sheet, league.LeagueTitle);
  sheet.WriteSheetItem(1, "TEAM:     " + name);
  if (options.IsYes(Option::PrintByDivision)) {
    sheet.WriteSheetItem(
        0, " (" + options.TeamDivisionName(team.GetField(TeamFieldNumber::Division)) + ")");
  }
  sheet.EndLine(2);

  sheet.WriteSheetItem(1, "BOWLERS:");
  for (const BowlerRecord& bowler : league.BowlerRecords) {
    // The team's name must match exactly, including letter case.
    if (bowler.Text(BowlerFieldNumber::Team) != name) continue;
    sheet.WriteSheetItem(11, std::string(bowler.Text(BowlerFieldNumber::FirstName)) + " ");
    sheet.PrintSheetLine(0, bowler.GetField(BowlerFieldNumber::LastName));
  }
  sheet.EndLine(2);
}

void PrintColumnHeadings(SheetWriter& sheet) {
  // clang-format off
  PrintLabels(sheet, {{19, "POINTS"}, {44, "STRING"}, {62, "TOTAL"}, {68, "TOTAL"}, {75, "TOTAL"}});
  PrintLabels(sheet, {{2, "DATE BOWLED"}, {14, "1 2 3 4 P  T TOTAL"},
                      {35, "1   2   3   4   TOT   AVG"}, {62, "STRGS"}, {68, "PINS"}, {76, "AVG"}});
  PrintLabels(sheet, {{2, "-----------"}, {14, "------------------"},
                      {34, "---------------------------"}, {62, "-----"}, {68, "-----"},
                      {75, "-----"}});
  // clang-format on
}

void WritePoints(SheetWriter& sheet, const TeamWeekRecord& match) {
  constexpr int kThirdGame = 2;  // Its points are printed even when the field is blank.
  for (int i = 0; i < kMostStrings; ++i) {
    // Blank points stay blank instead of showing as 0, except those of the third game.
    if (HasColumn(i, match.Number(TeamWeekField::StringsInSeries)) &&
        (i == kThirdGame || HoldsScore(match.Text(PointsField(i))))) {
      WriteCount(sheet, 14 + 2 * i, "#", match.Number(PointsField(i)));
    }
  }
  const Count total = match.Number(TeamWeekField::TotalPoints);
  // Column P shows the points that no single game accounts for: a total of 7 with 2, 0 and 2 for
  // the games leaves 3.
  WriteCount(sheet, 22, "#", total - SumOfGames(match, PointsField));
  WriteCount(sheet, 24, "##", total);
}

void PrintMatch(SheetWriter& sheet, const TeamWeekRecord& match, const TeamSeason& season) {
  const Count strings = match.Number(TeamWeekField::StringsInSeries);
  const Count series = SumOfGames(match, GameField);
  sheet.WriteSheetItem(2, match.GetField(TeamWeekField::Date));
  WritePoints(sheet, match);
  WriteCount(sheet, 27, "#####", season.points);
  for (int i = 0; i < kMostStrings; ++i) {
    // The games stand in columns 34, 38, 42 and 46, as far as the series has them.
    if (HasColumn(i, strings)) WriteCount(sheet, 34 + 4 * i, "###", match.Number(GameField(i)));
  }
  WriteCount(sheet, 50, "####", series);
  // A match without strings leaves its own average empty, while the season's average below is
  // printed even then, as 0.
  if (strings != 0) sheet.WriteSheetItem(55, "####.#", Average(series, strings));
  WriteCount(sheet, 62, "####", season.strings);
  WriteCount(sheet, 67, "######", season.pins);
  sheet.WriteSheetItem(74, "####.#", Average(season.pins, season.strings));
  sheet.EndLine();
}

void PrintSummary(SheetWriter& sheet, const TeamSeason& season) {
  // An empty value prints the label alone. The highs are plain counts, so they come with a number
  // even when it is 0.
  const auto print = [&](const std::string& label, std::optional<Count> value) {
    sheet.PrintSheetLine(2, value ? label + NumberText(*value) : label);
  };
  sheet.EndLine(2);
  print("Low  Single:", season.low_single);
  print("Low  Series:", season.low_series);
  sheet.EndLine();
  print("High Single:", season.high_single);
  print("High Series:", season.high_series);
}

}  // namespace

// The groups give out pointers to the weekly records, so the weeks must outlive this object, and
// so must the league.
TeamSheets::TeamSheets(const League& league, const std::vector<TeamWeekRecord>& weeks)
    : league_(league), matches_(weeks, TeamKey) {}

void TeamSheets::Print(SheetWriter& sheet, const TeamRecord& team) const {
  PrintHeading(sheet, league_, team);
  PrintColumnHeadings(sheet);
  const auto matches = matches_.Of(TeamKey(team));
  TeamSeason season;
  for (const TeamWeekRecord* match : matches) {
    season.Add(*match);
    PrintMatch(sheet, *match, season);
  }
  // A team without matches gets only its headings and an empty line.
  if (!matches.empty()) PrintSummary(sheet, season);
  sheet.EndLine();
}

}  // namespace pins::pinlore
