/*
 * Checks the recounting of season totals from weekly records, and the choice of weeks that go into
 * it. WeeksOf picks the weeks of a team or bowler, and Recounted turns them into a new record,
 * which is compared byte for byte so that a change to any other field shows up. The last tests
 * cover the range of dates and the point values read from lines of a file.
 */
#include "pinsmith/rules/totals.h"

#include <gmock/gmock.h>

#include "pinsmith/rules/weeks.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using namespace pinsmith;

TeamWeekRecord Match(std::string_view games, std::string_view won,
                     std::array<std::string_view, 4> pins, std::string_view team = "Owls") {
  return TeamWeek(
      {"01-05-2026", team, games, "", "", "", "", won, pins[0], pins[1], pins[2], pins[3]});
}

BowlerWeekRecord Series(std::string_view counted, std::array<std::string_view, 4> entries) {
  return BowlerWeek({"01-05-2026", "Lee", "Ann", "F", "1", "3", counted, entries[0], entries[1],
                     entries[2], entries[3]});
}

TEST(TeamTotals, ReplaceTheStandings) {
  struct Case {
    std::vector<TeamWeekRecord> weeks;
    std::array<std::string_view, 5> won_lost_single_series_pinfall;
  };
  // In the second case the points are 9 and 7, for three games and two, so 5 and 7 won leave 4 and
  // 0 lost. Seven games count as four: 4 * 2 + 3 = 11, less 20 won, is -9. A number with a "-"
  // after it reads as 0. The 300 weeks run into the limits: 29700 won becomes 9999, -26400 lost
  // becomes -999, and 11998800 pins become 9999999.
  const Case cases[] = {
      {{}, {"0", "0", "0", "0", "0"}},
      // Three strings at 2 and a series at 3 are 9 points. A fourth game is not looked at.
      {{Match("3", "5", {"500", "610", "520", "999"}), Match("2", "7", {"700", "400"})},
       {"12", "4", "700", "1630", "2730"}},
      {{Match("0", "", {"500"})}, {"0", "3", "0", "0", "0"}},
      {{Match("7", "20", {"1", "2", "3", "4"})}, {"20", "-9", "4", "10", "10"}},
      {{Match("3", "1-", {"50-", " 60", "-"})}, {"0", "9", "60", "60", "60"}},
      {{Match("3", "1", {"500"}, "OWLS"), Match("3", "2", {"600"}, "$wls"),
        Match("3", "4", {"700"}, "Owls 2")},
       {"1", "8", "500", "500", "500"}},
      {std::vector(300, Match("4", "99", {"9999", "9999", "9999", "9999"})),
       {"9999", "-999", "9999", "39996", "9999999"}},
  };
  // The totals start at 1 to show that they are replaced and not added to. The "+5" before them
  // must stay.
  const TeamRecord team = Team({"Owls", "2", "+5", "1", "1", "1", "1", "1"});
  for (const auto& [weeks, is] : cases) {
    EXPECT_EQ(Recounted(team, WeeksOf(team, weeks), TeamTotals{{2, 3}}).Bytes(),
              Team({"Owls", "2", "+5", is[0], is[1], is[2], is[3], is[4]}).Bytes());
  }
}

TEST(BowlerTotals, FollowTheCodesOfTheEntries) {
  struct Case {
    std::vector<BowlerWeekRecord> weeks;
    std::array<std::string_view, 6> strings_pinfall_average_series_single_no_mark;
  };
  // A "bo" entry adds to strings and pinfall but not to the best single or series, and an "avg"
  // entry adds nothing: 180 + 200 = 380 over 2 is 190. The best no-mark game comes from "hnm"
  // entries. In the fourth case the second week's 445 pins hold a "bo", so 330 stays the best
  // series. A series stops at 999, though all 1200 pins count in the pinfall.
  const Case cases[] = {
      {{}, {"0", "0", "0.0000000000", "0", "0", "0"}},
      {{Series("2", {"180", "200BO", "250avg"})}, {"2", "380", "190.0000000000", "0", "180", "0"}},
      {{Series("3", {"89hnm", "41*", "42"})}, {"3", "172", "57.3333333333", "172", "89", "89"}},
      {{Series("3", {"100", "110", "120"}), Series("3", {"150", "95hnm", "200bo"})},
       {"6", "775", "129.1666666667", "330", "150", "95"}},
      {{Series("4", {"300", "300", "300", "300"})},
       {"4", "1200", "300.0000000000", "999", "300", "0"}},
  };
  const BowlerRecord bowler =
      Bowler({"Lee", "Ann", "F", "1", "Owls", "N", "1", "1", "1", "1", "1", "1", "7"});
  for (const auto& [weeks, is] : cases) {
    EXPECT_EQ(
        Recounted(bowler, WeeksOf(bowler, weeks), BowlerTotals{}).Bytes(),
        Bowler({"Lee", "Ann", "F", "1", "Owls", "N", is[0], is[1], is[2], is[3], is[4], is[5], "7"})
            .Bytes());
  }
}

TEST(BowlerWeeks, AreKnownByNameInAnyCaseAndByExactSexAndDivision) {
  struct Case {
    BowlerWeekRecord week;
    bool belongs;
    bool was_erased;
  };
  // An erased week has "$" for the first letter of its last name. The rest must match by the same
  // rules, so "$EE" was Ann's but "$ee" in division 2 was not.
  const Case cases[] = {
      {BowlerWeek({"", "LEE", "ann", "F", "1"}), true, false},
      {BowlerWeek({"", "Lee", "Anne", "F", "1"}), false, false},
      {BowlerWeek({"", "Lee", "Ann", "f", "1"}), false, false},
      {BowlerWeek({"", "Lee", "Ann", "F", "2"}), false, false},
      {BowlerWeek({"", "Gee", "Ann", "F", "1"}), false, false},
      {BowlerWeek({"", "$EE", "Ann", "F", "1"}), false, true},
      {BowlerWeek({"", "$ee", "Ann", "F", "2"}), false, false},
  };
  const BowlerRecord bowler = Bowler({"Lee", "Ann", "F", "1"});
  for (const auto& [week, belongs, was_erased] : cases) {
    EXPECT_EQ(BelongsTo(week, bowler), belongs) << week.Bytes();
    EXPECT_EQ(WasErasedFrom(week, bowler), was_erased) << week.Bytes();
  }
}

TEST(DateRange, RunsByTheCalendarAndHoldsBothEnds) {
  // The range crosses a year, and as plain text its first date would sort after its last. The year
  // has to be compared first. A blank date is in no range.
  const DateRange range{"12-29-2025", "01-05-2026"};
  for (const char* date : {"12-29-2025", "01-01-2026", "01-05-2026"}) {
    EXPECT_TRUE(range.Holds(date)) << date;
  }
  for (const char* date : {"12-28-2025", "01-06-2026", "12-30-2026", "          "}) {
    EXPECT_FALSE(range.Holds(date)) << date;
  }
}

TEST(PointValues, ThatTheFileLacksCountZero) {
  // The first value comes from the sixteenth line. The second has no line to come from and is 0.
  std::vector<std::string> lines(15, "9");
  lines.emplace_back("4");
  EXPECT_THAT(PointValuesOf(lines), testing::FieldsAre(4, 0));
}

}  // namespace
}  // namespace pins::test
