#include <gtest/gtest.h>

#include "tests/support/leagues.h"

namespace pins::test {
namespace {

TEST(Records, HaveTheirFieldsInPlace) {
  EXPECT_EQ(Team({"A name that is too long", "2", "+5", "10", "6", "700", "2000", "12345"}).Bytes(),
            "A name that is2+5 10  6   700 2000 12345  ");
  EXPECT_EQ(BowlerWeek(
                {"01-05-2026", "Lee", "Ann", "F", "1", "3", "2", "190", "156avg", "99*", "", "289"})
                .Bytes(),
            "01-05-2026Lee           Ann           F132190   156avg99*         289 ");
  EXPECT_EQ(
      TeamWeek({"01-05-2026", "Owls", "3", "2", "0", "1", "", "5", "700", "650", "1001"}).Bytes(),
      "01-05-2026Owls          3201 5 700 650 1001    ");
}

TEST(Records, AreBlankInTheFormOfTheirCreator) {
  const std::string names = "~             ~             ~1~             ";
  const std::string figures = "0   0     0             0  0  0  0  ";
  EXPECT_EQ(NewLeagueBowler().Bytes(), names + "N" + figures + std::string(47, '\0'));
  EXPECT_EQ(AppendedBowler().Bytes(), names + "~" + figures + std::string(47, ' '));
  EXPECT_EQ(BlankTeam().Bytes(), "~             10  0   0   0   0    0      ");

  BowlerRecord used(std::string(128, 'x'));
  ClearBowler(used);
  EXPECT_EQ(used.Bytes(), names + "N" + figures + std::string(47, 'x'));
}

TEST(Records, CountsStopAtNines) {
  TeamRecord team = Team({"Owls", "1", "0", "9998"});
  team.Add(TeamFieldNumber::PointsWon, 5);
  team.Add(TeamFieldNumber::PointsLost, -1234);
  EXPECT_EQ(team.Text(TeamFieldNumber::PointsWon), "9999");
  EXPECT_EQ(team.Text(TeamFieldNumber::PointsLost), "-999");
}

TEST(Options, FromAnEditedFileStayInsideTheTables) {
  Options options;
  options.Set(Option::StringsInSeries, "7");
  options.Set(Option::TeamDivisions, "40");
  options.Set(TeamDivisionOption(9), "Ninth");
  EXPECT_EQ(options.StringsInSeries(), 4);
  EXPECT_EQ(options.PointsPerMatch(), 10);
  EXPECT_EQ(options.TeamDivisionCount(), 9);
  EXPECT_EQ(options.TeamDivisionName("9"), "Ninth");
  EXPECT_EQ(options.TeamDivisionName("0"), "0");
  EXPECT_EQ(options.BowlerDivisionName("-"), "-");
}

TEST(League, FindsNamesInAnyCaseAndTeamsWithoutTheBlanksAroundThem) {
  const League league = MakeLeague({Team({" Owls"}), Team({"Tigers"})}, 1,
                                   {Bowler({"Lee", "Ann", "F", "1", "owls"})});
  EXPECT_EQ(FindTeam(league, "tigers"), 1);
  EXPECT_EQ(FindTeam(league, " TIGERS "), 1);
  EXPECT_EQ(FindTeam(league, "owls"), 0);
  EXPECT_EQ(FindTeam(league, "tiger"), std::nullopt);
  EXPECT_TRUE(PlaysFor(league.BowlerRecords[0], league.TeamTable[0]));
  EXPECT_EQ(FindBowler(league, "LEE", "ann"), 0);
  EXPECT_EQ(FindBowler(league, "Lee ", "Ann"), std::nullopt);
}

}  // namespace
}  // namespace pins::test
