#include <gmock/gmock.h>

#include <bitset>

#include "league/records/files.h"
#include "pinlore/sheets/schedule_sheet.h"
#include "tests/support/session.h"

namespace pins::test {
namespace {

using Teams = std::bitset<kMostTeams + 1>;

// What a run of weeks has held so far. Teams count from 1.
struct Tally {
  std::array<Teams, kMostTeams + 1> opponents;
  std::array<Teams, kMostTeams + 1> lane_pairs;
  Teams idle;
};

void AddWeek(Tally& tally, int teams, std::span<const std::string> cells) {
  Teams seen;
  for (int pair = 0; pair < teams / 2; ++pair) {
    const Count a = LeadingNumber(cells[pair]);
    const Count b = LeadingNumber(cells[pair].substr(cells[pair].find('-') + 1));
    for (const auto& [team, opponent] : {std::pair(a, b), std::pair(b, a)}) {
      ASSERT_TRUE(team >= 1 && team <= teams && !seen[team]) << cells[pair];
      ASSERT_FALSE(tally.opponents[team][opponent]) << cells[pair];
      seen[team] = tally.opponents[team][opponent] = tally.lane_pairs[team][pair] = true;
    }
  }
  for (int team = 1; team <= teams; ++team) {
    if (seen[team]) continue;
    ASSERT_FALSE(tally.idle[team]) << team;
    tally.idle[team] = true;
    if (teams % 4 == 3) {
      ASSERT_EQ(cells.back(), std::to_string(team) + "-0");
    }
  }
}

// No team meets another or sits out twice in a round, so a full round holds every match once.
TEST(PairingTables, AreFairRoundRobinsOfNinetyNineWeeks) {
  for (int teams = 2; teams <= kMostTeams; ++teams) {
    SCOPED_TRACE(teams);
    const auto items = ReadItems(ProgramPath("../share/pintally/" + pinlore::ScheduleTable(teams)));
    const int cells = teams / 2 + (teams % 4 == 3 ? 1 : 0);
    ASSERT_EQ(items->size(), 1 + 99 * cells);
    ASSERT_EQ(items->front(), "99");

    const int round = teams % 2 == 1 ? teams : teams - 1;
    Tally tally;
    for (int week = 0; week < 99; ++week) {
      if (week % round == 0) tally = {.lane_pairs = tally.lane_pairs};
      ASSERT_NO_FATAL_FAILURE(
          AddWeek(tally, teams, std::span(*items).subspan(1 + week * cells, cells)));
      // Four teams need a second round before all of them can have moved.
      if (week != (teams == 4 ? 2 * round : round) - 1) continue;
      for (int team = 1; team <= teams; ++team) {
        ASSERT_GE(tally.lane_pairs[team].count(), std::max(teams / 2 - 1, std::min(teams / 2, 2)))
            << team;
      }
    }
  }
}

}  // namespace
}  // namespace pins::test
