#include "league/records/sorting.h"

#include <gmock/gmock.h>

#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using testing::ElementsAre;

BowlerOrder ByAverage(Fields averages) {
  League league;
  for (const std::string_view average : averages) {
    league.BowlerRecords.emplace_back().SetField(BowlerFieldNumber::Average, average);
  }
  return SortBowlerIndex(league, BowlerFieldNumber::Average);
}

TEST(Sorting, TiesFallAsTheGapsLeaveThem) {
  EXPECT_THAT(ByAverage({"180", "195", "180"}), ElementsAre(1, 0, 2));
  // The gap of 2 carries the first bowler past the second: a stable sort would not.
  EXPECT_THAT(ByAverage({"180", "180", "180.5", "99"}), ElementsAre(2, 1, 0, 3));
}

TEST(Sorting, TeamsLevelOnPointsGoByPinfall) {
  const auto team = [](std::string_view won, std::string_view pinfall) {
    return Team({"T", "1", "0", won, "0", "0", "0", pinfall});
  };
  const League league = MakeLeague({team("9", "999"), team("10", "80"), team("10", "700")}, 1, {});
  EXPECT_THAT(SortTeamIndex(league, TeamFieldNumber::PointsWon), ElementsAre(2, 1, 0));
}

TEST(Sorting, NamesGoInByteOrderWithEmptySlotsLast) {
  League league = MakeLeague(
      {Team({"~"}), Team({"Owls Two"}), Team({"Owls"}), Team({"ants"})}, 1,
      {Bowler({}), Bowler({"de Wit", "Al"}), Bowler({"Lee", "Bo"}), Bowler({"Lee", "Ann"})});
  SortTeamsByName(league);
  SortBowlersByName(league);
  EXPECT_THAT(league.TeamTable,
              ElementsAre(Team({"Owls"}), Team({"Owls Two"}), Team({"ants"}), Team({"~"})));
  EXPECT_THAT(league.BowlerRecords, ElementsAre(Bowler({"Lee", "Ann"}), Bowler({"Lee", "Bo"}),
                                                Bowler({"de Wit", "Al"}), Bowler({})));
}

}  // namespace
}  // namespace pins::test
