/*
 * Posts a series to a bowler and to the team, and checks that the two count the coded games
 * differently. The posting functions change the records in place, so the tests read the league's
 * own records afterwards.
 */
#include "pintally/rules/posting.h"

#include <gtest/gtest.h>

#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pintally;

// From the strings to the high no-mark game.
std::string FiguresOf(const BowlerRecord& bowler) {
  std::string figures;
  for (int i = IndexOf(BowlerFieldNumber::Strings); i <= IndexOf(BowlerFieldNumber::HighNoMark);
       ++i) {
    figures.append(bowler.Text(FieldAt<BowlerFieldNumber>(i))).append(" ");
  }
  return std::string(TrimRight(figures));
}

TEST(Posting, CountsEachCodeInItsOwnWay) {
  // From 30 strings and 4695 pins, "190" with "250avg" gives the bowler 31 strings and 4885 pins,
  // while the team gets 190 + 250 = 440. A starred 250 is the reverse: it counts for the bowler,
  // not the team. Averages are cut after ten decimals, and four games of 300 show a high series of
  // 999.
  const struct {
    Series series;
    std::string_view figures;
    Count team_pins;
  } cases[] = {
      {{"190", "250avg", ""}, "31 4885 157.5806451612 300 190 60", 440},
      {{"200", "90hnm", "210bo"}, "33 5195 157.4242424242 300 180 90", 500},
      {{"250*", "100", "50hnm"}, "33 5095 154.3939393939 400 250 60", 150},
      {{"300", "300", "300", "300"}, "34 5895 173.3823529411 999 300 60", 1200},
      {{"", "156avg"}, "30 4695 156.5 300 180 60", 156},
  };
  for (const auto& [series, figures, team_pins] : cases) {
    League league = MakeLeague(
        {Team({"Owls"})}, 1,
        {Bowler({"Lee", "Ann", "F", "1", "OWLS", "N", "30", "4695", "156.5", "300", "180", "60"})});
    BowlerRecord& bowler = league.BowlerRecords[0];
    EXPECT_TRUE(PostToTeam(league, bowler, series));
    PostToBowler(bowler, series, HighSeriesRule::AnySeries);
    EXPECT_EQ(FiguresOf(bowler), figures);
    EXPECT_EQ(league.TeamTable[0].Number(TeamFieldNumber::Pinfall), team_pins) << figures;
  }
}

TEST(Posting, NeverCreditsAnEmptyTeamSlotWithATeamlessBowler) {
  League league = MakeLeague({Team({})}, 1, {});
  // The result is true although nothing is posted, since a bowler without a team has no pinfall to
  // lose.
  EXPECT_TRUE(PostToTeam(league, Bowler({"Lee", "Ann"}), {"100"}));
  EXPECT_EQ(league.TeamTable[0], BlankTeam());
}

}  // namespace
}  // namespace pins::test
