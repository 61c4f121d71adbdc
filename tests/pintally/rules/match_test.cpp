/*
 * Plays small matches between two teams and checks the points, the season records and the weekly
 * records that follow from them. Play builds a sheet with StartMatch and writes the games into the
 * first row of each side; PointsOf, PostMatch and TeamWeeksOf then work from that sheet. Expected
 * records are compared byte for byte, so a figure in the wrong column fails as well. The last test
 * leaves scoring aside and looks at which bowlers are put on the sheet.
 */
#include <gmock/gmock.h>

#include "pintally/rules/match_posting.h"
#include "pintally/rules/points.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pintally;
using testing::ElementsAre;

// Two teams of one bowler each. The Eagles have a handicap of 50.
League TwoTeams() {
  return MakeLeague(
      {Team({"Eagles", "1", "+50"}), Team({"Owls", "1", "+0"})}, 1,
      {Bowler({"Lee", "Ann", "F", "1", "Eagles", "N", "3", "300", "100.0000000000", "300", "120"}),
       Bowler({"Small", "Bo", "M", "1", "Owls"})});
}

// The length of the first series sets the number of strings in the league, so even an absent side
// must pass one empty text per game. Both teams need a bowler, or at(0) throws.
Match Play(League& league, const Series& first, const Series& second,
           ForfeitCode forfeit = ForfeitCode::None) {
  league.ConfigLines.Set(Option::StringsInSeries, std::to_string(first.size()));
  Match match = StartMatch(league, {0, 1, forfeit});
  match[0].ScoreGrid.at(0).games = first;
  match[1].ScoreGrid.at(0).games = second;
  return match;
}

TEST(Match, AwardsPointsForEachGameAndTheSeries) {
  using enum ForfeitCode;
  const struct {
    std::string_view by_gross;
    ForfeitCode forfeit;
    Series eagles, owls;
    GamePoints for_eagles, for_owls;
  } cases[] = {
      {"N", None, {"100", "100", "100"}, {"140", "150", "170"}, {{3, 1, 0}, 4}, {{0, 1, 3}, 9}},
      {"Y", None, {"100", "150", "200"}, {"140", "150", "160"}, {{0, 1, 3}, 6}, {{3, 1, 0}, 6}},
      {"N", None, {"100", "100"}, {"140", "160"}, {{3, 0}, 5}, {{0, 3}, 5}},
      {"Y",
       None,
       {"200*", "90avg", "90bo", "90hnm"},
       {"80", "80", "80", ""},
       {{0, 3, 3, 3}, 14},
       {{3}, 3}},
      {"N", First, {"200", "200", "200"}, {"", "", ""}, {}, {{3, 3, 3}, 14}},
      {"N", Second, {"", ""}, {"200", "50"}, {{3, 3}, 11}, {}},
  };
  for (const auto& [by_gross, forfeit, eagles, owls, for_eagles, for_owls] : cases) {
    League league = TwoTeams();
    Options& options = league.ConfigLines;
    options.Set(Option::AwardPointsByGross, by_gross);
    options.Set(Option::PointsPerString, "3");
    options.Set(Option::PointsPerSeries, "5");
    options.Set(Option::PointsPerSeriesTie, "2");
    EXPECT_THAT(PointsOf(Play(league, eagles, owls, forfeit), options),
                ElementsAre(for_eagles, for_owls))
        << testing::PrintToString(eagles);
  }
}

TEST(Match, PostsEachTeamFigureGrossOrNetAsItsOwnOptionSays) {
  // The Eagles bowl 100 and 120, which is 150 and 170 with the handicap. Each option turns its own
  // figures to gross: the high game from 170 to 120, the high total from 320 to 220, or the
  // pinfall to 220 together with the points and the weekly games. On gross the Eagles lose both
  // games and the series, hence 0 to 6.
  const struct {
    Option by_gross;
    TeamRecord team;
    std::string_view week;
  } cases[] = {
      {Option::TeamSingleByGross, Team({"Eagles", "1", "+50", "4", "2", "120", "320", "320"}),
       "220  4 150 170         "},
      {Option::TeamTotalByGross, Team({"Eagles", "1", "+50", "4", "2", "170", "220", "320"}),
       "220  4 150 170         "},
      {Option::AwardPointsByGross, Team({"Eagles", "1", "+50", "0", "6", "170", "320", "220"}),
       "200  0 100 120         "},
  };
  for (const auto& [by_gross, team, week] : cases) {
    League league = TwoTeams();
    league.ConfigLines.Set(by_gross, "Y");
    const Match match = Play(league, {"100", "120"}, {"110", "180"});
    PostMatch(league, match);
    EXPECT_EQ(league.TeamTable[0].Bytes(), team.Bytes());
    EXPECT_EQ(TeamWeeksOf(league, match, {2026, 9, 3})[0].Bytes(),
              "09-03-2026Eagles        " + std::string(week));
  }
}

TEST(Match, CreditsNoHandicapForAGameWithoutEntries) {
  // The handicap is added game by game and just where somebody has an entry: 100, 120 and an empty
  // game give 150 + 170 + 0 = 320, not 370. A negative handicap must not push an empty game below
  // zero either.
  const struct {
    std::string_view handicap;
    ForfeitCode forfeit;
    Series eagles;
    TeamRecord team;
    std::string_view week;
  } cases[] = {
      {"+50",
       ForfeitCode::First,
       {"", "", ""},
       Team({"Eagles", "1", "+50", "0", "8", "0", "0", "0"}),
       "3000 0 0   0   0       "},
      {"-6",
       ForfeitCode::First,
       {"", "", ""},
       Team({"Eagles", "1", "-6", "0", "8", "0", "0", "0"}),
       "3000 0 0   0   0       "},
      {"+50",
       ForfeitCode::None,
       {"100", "120", ""},
       Team({"Eagles", "1", "+50", "2", "6", "170", "320", "320"}),
       "3200 2 150 170 0       "},
  };
  for (const auto& [handicap, forfeit, eagles, team, week] : cases) {
    League league = TwoTeams();
    league.TeamTable[0].SetField(TeamFieldNumber::Handicap, handicap);
    const Match match = Play(league, eagles, {"110", "180", "150"}, forfeit);
    PostMatch(league, match);
    EXPECT_EQ(league.TeamTable[0].Bytes(), team.Bytes()) << handicap;
    EXPECT_EQ(TeamWeeksOf(league, match, {2026, 9, 3})[0].Bytes(),
              "09-03-2026Eagles        " + std::string(week))
        << handicap;
  }
}

TEST(Match, TakesAHighSeriesOnlyFromAFullOneAndLeavesAnAbsentBowlerAlone) {
  // The bowler starts with 3 strings, 300 pins, a high series of 300 and a high game of 120. The
  // first series adds 200 + 190 + 90 for 780 pins in 6 strings and a high series of 480. An avg or
  // empty game adds no string and leaves the high series alone. A bo game does add its pins, but
  // holds back the high series and also the high game, even for the 190 beside it.
  const std::pair<Series, std::string_view> cases[] = {
      {{"200", "190*", "90hnm"}, "6   780   130           48020090 "},
      {{"200", "190", "250avg"}, "5   690   138           3002000  "},
      {{"200", "190", ""}, "5   690   138           3002000  "},
      {{"200bo", "190", "90hnm"}, "6   780   130           30012090 "},
      {{"100avg", "", ""}, "3   300   100.00000000003001200  "},
  };
  for (const auto& [series, figures] : cases) {
    League league = TwoTeams();
    PostMatch(league, Play(league, series, {"", "", ""}));
    EXPECT_EQ(league.BowlerRecords[0].Bytes().substr(OffsetOf(BowlerFieldNumber::Strings),
                                                     figures.size()),
              figures);
  }
}

TEST(Match, FillsItsRowsFromTheLowestAverageOrInFileOrder) {
  const auto bowler = [](std::string_view team, std::string_view average) {
    return Bowler({"Lee", "Ann", "F", "1", team, "N", "0", "0", average});
  };
  // All four bowlers share one name, and the sheet has room for two a side. "EAGLES" must still
  // count as the same team.
  League league = MakeLeague({Team({"Eagles"}), Team({"Owls"})}, 2,
                             {bowler("Eagles", "190"), bowler("EAGLES", "170"),
                              bowler("Owls", "90"), bowler("Eagles", "99")});
  // The league is captured by reference, so the second pair of calls sees the changed sorting
  // option.
  const auto slots = [&](int side) {
    const Match match = StartMatch(league, {0, 1});
    std::vector<int> found;
    for (const ScoreRow& row : match[side].ScoreGrid) found.push_back(row.slot);
    return found;
  };
  // Averages are compared as numbers: 99 comes first, then 170, and 190 finds no room. As text,
  // "99" would come last.
  EXPECT_THAT(slots(0), ElementsAre(3, 1));
  EXPECT_THAT(slots(1), ElementsAre(2));
  // Case does not matter, and among equal names the last in the current order is taken: the
  // highest average here, the last in the file once sorting is off.
  EXPECT_EQ(FindReplacement(league, {"ANN", "lee"}), 0);

  league.ConfigLines.Set(Option::SortTeamByAverage, "N");
  EXPECT_THAT(slots(0), ElementsAre(0, 1));
  EXPECT_EQ(FindReplacement(league, {"ANN", "lee"}), 3);
}

}  // namespace
}  // namespace pins::test
