/*
 * Builds a league in memory, plays a season through it and writes the result to disk. Each series
 * is posted to the bowler first and then turned into that week's record, so the totals in the
 * bowler file agree with the weekly file. The scores come from a counter, so every run gives the
 * same league.
 */
#include "bench/large_league.h"

#include "league/records/files.h"
#include "pintally/rules/posting.h"
#include "tests/support/leagues.h"

namespace pins::bench {
namespace {

constexpr int kWeeks = 36;

// A name of letters alone for each number.
std::string NameOf(int number) {
  std::string name = "N";
  // Base-26 digits, the lowest first: 27 gives "Nbba".
  for (int i = 0; i < 3; ++i, number /= 26) name += static_cast<char>('a' + number % 26);
  return name;
}

League FullLeague(int teams) {
  League league = test::MakeLeague(std::vector<TeamRecord>(teams), kLargestTeam, {});
  for (int slot = 0; slot < league.SlotCount(); ++slot) {
    const std::string team = NameOf(slot % teams);
    league.TeamTable[slot % teams] = test::Team({team});
    league.BowlerRecords[slot] =
        test::Bowler({NameOf(slot), "Pat", slot % 2 == 0 ? "F" : "M", "1", team});
  }
  league.ConfigLines.Set(Option::PrintClubScores, "Y");
  return league;
}

}  // namespace

void WriteLargeLeague(const test::Scratch& scratch, int teams) {
  League league = FullLeague(teams);
  std::string weeks;
  int rolls = 0;
  // Spreads the scores over 100 to 250: the first three are 167, 234 and 150.
  const auto score = [&] { return std::to_string(100 + ++rolls * 7919 % 151); };
  for (int week = 0; week < kWeeks; ++week) {
    // Four weeks to a month: week 35 falls on 22 September.
    const DateTime date = {.year = 2026, .month = 1 + week / 4, .day = 1 + week % 4 * 7};
    for (BowlerRecord& bowler : league.BowlerRecords) {
      const pintally::Series series = {score(), score(), score()};
      pintally::PostToBowler(bowler, series, pintally::HighSeriesRule::AnySeries);
      weeks += pintally::WeekOf(bowler, series, date).Bytes();
    }
  }
  // Written after the loop, because posting changes the bowlers.
  test::WriteLeague(scratch, league);
  scratch.Write(league.File(BowlerYearlyStatsFile), weeks);
}

}  // namespace pins::bench
