/*
 * Prints a team's season sheet and compares its text. The fixture builds TeamSheets from the
 * league and all the week records, then prints the team at an index of the team table. The two
 * tests cover a season with running totals and a team with nothing to add up.
 */
#include "pinlore/sheets/team_sheet.h"

#include "tests/pinlore/sheets/printed.h"

namespace pins::test {
namespace {

class TeamSheet : public SheetTest {
 protected:
  const std::string& Print(int team, const std::vector<TeamWeekRecord>& weeks) {
    pinlore::TeamSheets(league, weeks).Print(sheet, league.TeamTable[team]);
    return Printed();
  }

  // Small's team is written EAGLES, which keeps him off the list of bowlers: that list needs the
  // exact team name.
  League league = MakeLeague(
      {Team({"Eagles"}), Team({"Owls", "2"})}, 2,
      {Bowler({"Lee", "Ann", "F", "1", "Eagles"}), Bowler({"Small", "Bo", "M", "1", "EAGLES"}),
       Bowler({"Smith", "John", "M", "1", "Eagles"})});
};

// clang-format off
TEST_F(TeamSheet, ListsTheMatchesWithRunningTotals) {
  // Week records, unlike the list of bowlers, match the team in any case, so the EAGLES week is in
  // while $agles is out. The second week adds 1349 pins in four strings to 1200 in three: 2549 / 7
  // = 364.1. Its string of 0 counts in the average, 1349 / 4 = 337.3, but is passed over for the
  // low single, which stays 388.
  EXPECT_EQ(Print(0, {
      TeamWeek({"09-01-2026", "Eagles", "3", "2", "0", "1", "", "5", "410", "388", "402"}),
      TeamWeek({"09-01-2026", "Owls", "3", "0", "2", "1", "", "3", "300", "600", "402"}),
      TeamWeek({"09-02-2026", "$agles", "3", "2", "2", "2", "", "8", "900", "900", "900"}),
      TeamWeek({"09-08-2026", "EAGLES", "4", "", "2", "", "2", "4", "0", "450", "399", "500"})}),
    JoinLines({
      "                                 Test League",
      "                                 ===========",
      "",
      "TEAM:     Eagles",
      "",
      "BOWLERS:  Ann Lee           ",
      "          John Smith         ",
      "",
      "",
      "                  POINTS                   STRING            TOTAL TOTAL  TOTAL",
      " DATE BOWLED 1 2 3 4 P  T TOTAL   1   2   3   4   TOT   AVG  STRGS PINS    AVG",
      " ----------- ------------------  --------------------------- ----- -----  -----",
      " 09-01-2026  2 0 1   2  5     5  410 388 402     1200  400.0    3   1200  400.0",
      " 09-08-2026    2 0 2 0  4     9    0 450 399 500 1349  337.3    7   2549  364.1",
      "",
      "",
      " Low  Single: 388",
      " Low  Series: 1200",
      "",
      " High Single: 500",
      " High Series: 1349",
      ""}));
}

TEST_F(TeamSheet, ATeamWithoutBowlersOrPinsHasNoLowSingle) {
  league.ConfigLines.Set(Option::PrintByDivision, "Y");
  league.ConfigLines.Set(TeamDivisionOption(2), "West");
  // No strings and no pins: the average is 0.0 rather than a division by zero, and the low single
  // stays bare while the low series is 0.
  Print(1, {TeamWeek({"09-01-2026", "Owls", "0"})});
  EXPECT_THAT(Printed(), HasLines({"TEAM:     Owls (West)", "", "BOWLERS:", ""}));
  EXPECT_THAT(Printed(), HasLines({
      " 09-01-2026          0  0     0    0   0            0           0      0    0.0",
      "",
      "",
      " Low  Single:",
      " Low  Series: 0"}));
}
// clang-format on

}  // namespace
}  // namespace pins::test
