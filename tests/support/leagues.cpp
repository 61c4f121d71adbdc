/*
 * Builds league records from short lists of field texts and lays a league out as files in a
 * scratch directory. The record builders differ just in the blank record they hand to one shared
 * filler. WriteLeague asks the league itself for the file names, so a test can find the files
 * again through the same League.
 */
#include "tests/support/leagues.h"

#include "league/records/files.h"

namespace pins::test {
namespace {

template <typename Field>
Record<Field> Filled(Record<Field> record, Fields fields) {
  int index = 0;
  for (const std::string_view text : fields) record.SetField(FieldAt<Field>(index++), text);
  return record;
}

}  // namespace

TeamRecord Team(Fields fields) { return Filled(BlankTeam(), fields); }
BowlerRecord Bowler(Fields fields) { return Filled(NewLeagueBowler(), fields); }
BowlerWeekRecord BowlerWeek(Fields fields) { return Filled(BowlerWeekRecord(), fields); }
TeamWeekRecord TeamWeek(Fields fields) { return Filled(TeamWeekRecord(), fields); }

League MakeLeague(std::vector<TeamRecord> teams, int team_size, std::vector<BowlerRecord> bowlers) {
  // Initializers run in their written order, so `teams` is counted before it is moved from.
  League league{.LeagueName = "TEST",
                .LeagueTitle = "Test League",
                .TeamCount = static_cast<int>(teams.size()),
                .TeamSize = team_size,
                .TeamTable = std::move(teams),
                .BowlerRecords = std::move(bowlers)};
  // Cuts off bowlers beyond the slot count as well as adding blank ones.
  league.BowlerRecords.resize(league.SlotCount(), NewLeagueBowler());
  return league;
}

void WriteLeague(const Scratch& scratch, const League& league) {
  scratch.Write(league.File(LeagueControlFile),
                ControlText({league.LeagueTitle, league.TeamCount, league.TeamSize}, PrintForm));
  scratch.Write(league.File(LeagueTeamFile), BytesOf(league.TeamTable));
  scratch.Write(league.File(LeagueBowlerFile), BytesOf(league.BowlerRecords));
  scratch.Write(league.File(LeagueConfigFile), JoinLines(league.ConfigLines.Lines()));
}

std::string Today() { return DateText(Now()); }

}  // namespace pins::test
