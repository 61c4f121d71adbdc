// sample_league DIRECTORY: writes the league SAMPLE, for a newcomer to try the programs on.

#include <cstdio>
#include <cstdlib>

#include "league/records/files.h"
#include "tools/sample_league/season.h"

namespace pins::sample {
namespace {

int WriteSample(std::string_view directory) {
  Season season = BowlSeason();
  League& league = season.league;
  // The season is bowled without a path. It has to be set before the file names below are made.
  league.LeaguePath = WithSeparator(directory);
  const Control control = {league.LeagueTitle, league.TeamCount, league.TeamSize};

  // The braced list is evaluated in full, from top to bottom, before the loop looks at the first
  // result. A failed write therefore does not keep the later files from being written.
  for (const Error error : {
           ReplaceFile(league.File(LeagueControlFile), ControlText(control, PrintForm)),
           WriteOptions(league.File(LeagueConfigFile), league.ConfigLines),
           WriteRecords(league.File(LeagueTeamFile), league.TeamTable),
           WriteRecords(league.File(LeagueBowlerFile), league.BowlerRecords),
           WriteRecords(league.File(TeamYearlyStatsFile), season.team_weeks),
           WriteRecords(league.File(BowlerYearlyStatsFile), season.bowler_weeks),
       }) {
    if (!Failed(error)) continue;
    // The loop sees only results and not which file each belongs to, so the message names the
    // whole set by a pattern.
    std::fprintf(stderr, "%s: cannot be written\n", league.File(".*").c_str());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pins::sample

int main(int argc, char** argv) {
  if (argc == 2) return pins::sample::WriteSample(argv[1]);
  std::fputs("usage: sample_league DIRECTORY\n", stderr);
  return EXIT_FAILURE;
}
