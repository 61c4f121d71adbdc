/*
 * Checks the layout of a printed schedule and the choice of divisions that get one. The fixture
 * holds a Schedule that each test adjusts before Print puts in the pairings and prints it,
 * returning whether they sufficed. Pairings are read in order, week by week, and the lanes run on
 * from the starting lane in pairs.
 */
#include "pinlore/sheets/schedule_sheet.h"

#include "tests/pinlore/sheets/printed.h"

namespace pins::test {
namespace {

class ScheduleSheet : public SheetTest {
 protected:
  bool Print(const std::vector<std::string>& pairings) {
    // Replaces the pairings and keeps the rest of the schedule, so a test can print twice. The
    // text of both prints piles up, which is why later checks look at its end.
    schedule.pairings = pairings;
    return pinlore::PrintSchedule(sheet, schedule);
  }

  // Three teams need two matches a week, one of them against 0. The lanes are then 9-10 and 11-12.
  pinlore::Schedule schedule = {.title = "Test League",
                                .date = "09-01-2026",
                                .teams = {"Eagles", "Owls", "Hawks"},
                                .weeks = 3,
                                .start_lane = 9};
};

// clang-format off
TEST_F(ScheduleSheet, BreaksAfterEachSectionAndEndsWithTheLegend) {
  schedule.division_name = "West";
  // Three weeks of two matches use six pairings, and the seventh is left unread. Blanks inside "2
  // - 1" do not matter. A section is two weeks here, hence the empty line after Week 2.
  EXPECT_TRUE(Print({"3-2", "1-0", "1-3", "2-0", "2 - 1", "3-0", "never read"}));
  EXPECT_EQ(Printed(), JoinLines({
      "                                 Test League                        09-01-2026",
      "                                 ===========",
      "",
      "Division: West",
      "",
      "",
      "                                     LANE",
      "",
      " Date    9-10  11-12 ",
      " ----    ----- ",
      "",
      "Week 1   3-2   1-0   ",
      "Week 2   1-3   2-0   ",
      "",
      "Week 3   2-1   3-0   ",
      "",
      " Legend",
      " ------",
      "",
      "  1 - Eagles",
      "  2 - Owls",
      "  3 - Hawks"}));
}

TEST_F(ScheduleSheet, TenTeamsGetWideCellsAndLanesOfThreeDigitsBreakTheLine) {
  // Keeps the first three teams and fills up to ten, which makes five matches a week and numbers
  // of two digits.
  schedule.teams.resize(10, "Crows");
  schedule.weeks = 1;
  // The third pair, 99-100, is the first to reach three digits and fills its cell, so the next
  // pair follows without a gap.
  schedule.start_lane = 95;
  EXPECT_TRUE(Print({"1-2", "3-10", "10-4", "5-6", "7-8"}));
  EXPECT_THAT(Printed(), HasLines({
      " Date    95-96 97-98 99-100101-102",
      "                                 103-104",
      "                                       ",
      " ----    ----- ----- ----- ----- ----- ",
      "",
      "Week 1    1- 2  3-10 10- 4  5- 6  7- 8 "}));
  EXPECT_THAT(Printed(), HasLines({"  9 - Crows", " 10 - Crows"}));
}
// clang-format on

TEST_F(ScheduleSheet, BreaksOffWhereThePairingsDo) {
  // "20" has no dash and cannot be read as a pairing. The row stops there, and no later week or
  // legend is printed.
  EXPECT_FALSE(Print({"3-2", "1-0", "1-3", "20", "2-1", "3-0"}));
  EXPECT_THAT(Printed(), testing::EndsWith("Week 2   1-3   "));
  // Here the list simply ends after Week 1, so Week 2 has its label and no match.
  EXPECT_FALSE(Print({"3-2", "1-0"}));
  EXPECT_THAT(Printed(), testing::EndsWith("Week 2   "));
}

TEST(DivisionsToSchedule, AreThoseCountedAndAnyOtherThatHoldsATeam) {
  struct Case {
    std::string_view count;
    std::vector<TeamRecord> teams;
    std::vector<int> divisions;
  };
  // The result is 1 up to the count, joined with the divisions that real teams are in, sorted and
  // without repeats. In the second case "~" does not bring in division 5; in the third a count of
  // 0 still gives 0 and 9.
  const std::vector<Case> cases = {
      {"1", {Team({"Eagles", "1"}), Team({"Owls", "2"}), Team({"Hawks", "2"})}, {1, 2}},
      {"3", {Team({"Eagles", "3"}), Team({"~", "5"}), Team({"Owls", "1"})}, {1, 2, 3}},
      {"0", {Team({"Eagles", "9"}), Team({"Owls", "0"})}, {0, 9}},
      {"2", {}, {1, 2}},
  };
  for (const Case& each : cases) {
    League league = MakeLeague(each.teams, 1, {});
    league.ConfigLines.Set(Option::TeamDivisions, each.count);
    EXPECT_EQ(pinlore::DivisionsToSchedule(league), each.divisions) << each.count;
  }
}

}  // namespace
}  // namespace pins::test
