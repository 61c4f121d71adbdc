/*
 * Drives the grid of yearly statistics that opens from a team or bowler form, and checks its
 * cells, its cursor and the weekly files it writes. The fixture's weeks must be changed before the
 * grid is opened, since that writes the files. Edits stay on the page until it is left or totals
 * are asked for; then come the questions about saving and recounting. The way back leads through
 * the form's menu, which LeaveMenus closes.
 */
#include "tests/pinsmith/pinsmith.h"

namespace pins::test {
namespace {

// Unlike a form field, a cell is given by its exact screen position, and the value it held is
// spelled out, since no record is passed along.
struct CellRefusal {
  Position cell;  // Where its value stands.
  std::string_view held, typed, ending;
};

class WeeklyGrid : public PinsmithTest {
 protected:
  // Each text, typed into the cell clicked and ended as given, is refused with the tone and stays
  // until Esc puts back what the cell held. Then the grid is left, with nothing to save.
  void ExpectRefused(std::span<const CellRefusal> refusals) {
    int bells = 0;
    for (const auto& [cell, held, typed, ending] : refusals) {
      session->Click(cell)
          .Type("{Ctrl-End}" + std::string(typed) + std::string(ending))
          .ExpectBells(++bells)
          .ExpectAt(cell, std::string(typed) + " ")
          .Type("{Esc}")
          .ExpectAt(cell, std::string(held) + " ");
    }
    // Had a refused text counted as an edit, Save Changes would come up here in place of the menu.
    session->Type("{F2}");
    LeaveMenus();
  }

  Session& OpenTeamGrid() {
    OpenTeams();
    return ShowWeeks();
  }
  Session& OpenBowlerGrid() {
    OpenBowlers();
    return ShowWeeks();
  }

  // This many copies of the first week, dated from 1 February on.
  template <typename Week>
  static std::vector<Week> February(const std::vector<Week>& weeks, int count) {
    // Only the date differs between the copies, so it tells rows and pages apart. A count above 28
    // would give dates that February 2026 lacks.
    std::vector<Week> copies(count, weeks.front());
    for (int i = 0; i < count; ++i) {
      copies[i].SetField(Week::Field::Date, "02-" + TwoDigits(i + 1) + "-2026");
    }
    return copies;
  }
};

TEST_F(WeeklyGrid, EditsATeamsWeeksAndUpdatesItsTotals) {
  // The first cell, emptied and left, still holds its 2. Home puts the cursor on the first digit,
  // and typing overwrites it: 400 becomes 600. Esc takes back the 9 typed into the first game.
  OpenTeamGrid()
      .ExpectAt({4, 26}, "Eagles's Yearly Statistics")
      .ExpectAt({10, 8}, "│ 01-05-2026 │ 2 │ 0 │ 2 │   │  6  │ 500  │ 400  │ 510  │      │")
      .ExpectAt({11, 8}, "│ 01-12-2026 │ 0 │ 0 │   │   │  0  │ 300  │ 310  │      │      │")
      .ExpectAt({25, 4},
                "F1 = Help   │   F2 = Exit   │   Shift Tab/Tab = Move between columns     ↓ ↑")
      .Type("{Ctrl-End}{Tab}{Home}2{Tab}{Tab}{Ctrl-End}8{Tab}9{Esc}{Tab}{Home}6{Alt-N}")
      .ExpectAt({2, 42}, "Old Date (mm-dd-yyyy):  01-05-2026");
  TypeDate({3, 66}, "01062026")
      .Type("{F2}")
      .Answer("?? Save Changes ??", "Y")
      .Answer("?? Update Team Totals ??", "Y");
  LeaveMenus();
  SaveForm();
  team_weeks[0] =
      TeamWeek({"01-06-2026", "Eagles", "3", "2", "2", "2", "", "8", "500", "600", "510"});
  ExpectFile(TeamYearlyStatsFile, team_weeks);
  // Recounted from the Eagles' two weeks: 8 + 0 points won, a high game of 600, a high series of
  // 500 + 600 + 510 = 1610 and a pinfall of 1610 + 610 = 2220.
  league.TeamTable[0] = Team({"Eagles", "1", "+5", "8", "6", "600", "1610", "2220"});
  ExpectFile(LeagueTeamFile, league.TeamTable);
}

TEST_F(WeeklyGrid, EditsABowlersWeeksAndRecalculatesTheAverage) {
  OpenBowlerGrid()
      .ExpectAt({4, 27}, "Ann Lee's Yearly Statistics")
      .ExpectAt({9, 5}, "│  01-12-2026  │  90hnm   │  150     │          │          │    240   │")
      .Type("AVG{Enter}")
      .ExpectAt({8, 5}, "│  01-05-2026  │  100avg  │  110     │  120     │          │    230   │")
      .Type("{Shift-Tab}{Ctrl-End}{F10}X")
      .Answer("?? Save Changes ??", "Y")
      .Answer("?? Recalculate Average ??", "Y");
  // A string marked avg counts neither as pins nor as a string bowled, so the average is (110 +
  // 120 + 90) / 3.
  LeaveMenus().ExpectAt({16, 41}, "106.6666666667");
  bowler_weeks[0] = BowlerWeek(
      {"01-05-2026", "Lee", "Ann", "F", "1", "3", "2", "100avg", "110", "120", "", "230"});
  bowler_weeks[2] =
      BowlerWeek({"01-12-2026", "Lee", "Ann", "F", "1", "2", "1", "90hnm", "", "", "", "90"});
  ExpectFile(BowlerYearlyStatsFile, bowler_weeks);
}

// Typed behind a game, a digit makes it ten times as much. The field stays open however it ends.
TEST_F(WeeklyGrid, RefusesAGameThatTheTeamCouldNotReachAndStoresNothing) {
  // Two places of 300, and a handicap of 5. A game stored as it is can be passed over.
  team_weeks[2].SetField(TeamWeekField::Game2, "7000");
  // The most a game can reach is 2 x 300 + 5 = 605, so 606 rings and 605 is taken. The 9 typed
  // behind 500 makes 5009, and five ways of leaving it ring five times before Esc.
  OpenTeamGrid()
      .Type("{Tab}{Tab}{Tab}{Tab}9{Enter}")
      .ExpectBells(1)
      .Type("{Tab}{Down}{F2}")
      .Click({11, 53})
      .ExpectBells(5)
      .ExpectAt({10, 44}, " 5009 ")
      .Type("{Esc}")
      .ExpectAt({10, 44}, " 500  ")
      .Type("{Tab}{Ctrl-End}606{Tab}")
      .ExpectBells(6)
      .Type("{Backspace}5{Tab}{Ctrl-End}0{Tab}{Down}{Tab}{Tab}{Tab}{Ctrl-End}{Tab}")
      .ExpectBells(6)
      .Type("{F2}")
      .Answer("?? Save Changes ??", "Y")
      .Answer("?? Update Team Totals ??", "N");
  team_weeks[0].SetField(TeamWeekField::Game2, "605");
  team_weeks[0].SetField(TeamWeekField::Game3, "0");
  team_weeks[2].SetField(TeamWeekField::Game1, "");
  LeaveMenus();
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

TEST_F(WeeklyGrid, RefusesInATeamsCellAnythingButDigits) {
  const CellRefusal refusals[] = {
      {{10, 23}, "2", "-", "{Enter}"},         {{10, 27}, "0", "-", "{Tab}"},
      {{10, 40}, "6", "-5", "{Down}"},         {{10, 40}, "6", "1-", "{PgDn}"},
      {{10, 45}, "500", "-999", "{Up}"},       {{11, 52}, "310", "-", "{F2}"},
      {{11, 45}, "300", "3-0", "{Shift-Tab}"}, {{10, 52}, "400", "-301", "{F10}"},
  };
  OpenTeamGrid();
  ExpectRefused(refusals);
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

// The league's highest no-mark is 100. None of these can come out of score entry, not even the
// "-" that it takes for a string not bowled and stores as nothing.
TEST_F(WeeklyGrid, RefusesInABowlersCellWhatScoreEntryWouldNotStore) {
  const CellRefusal refusals[] = {
      {{8, 23}, "100", "-5", "{Enter}"},      {{8, 34}, "110", "-301", "{Tab}"},
      {{8, 45}, "120", "250hnm", "{Down}"},   {{9, 23}, "90hnm", "n", "{PgDn}"},
      {{9, 34}, "150", "184--5", "{F2}"},     {{8, 23}, "100", "-", "{Shift-Tab}"},
      {{8, 34}, "110", "101hnm", "{Up}"},     {{8, 45}, "120", "hnm", "{F10}"},
      {{9, 23}, "90hnm", "1avgbo", "{PgUp}"}, {{9, 34}, "150", "0123", "{Alt-D}"},
  };
  OpenBowlerGrid();
  ExpectRefused(refusals);
  ExpectFile(BowlerYearlyStatsFile, bowler_weeks);
}

TEST_F(WeeklyGrid, RefusesAStringAbove300AndTakesEveryCode) {
  // A code that the grid has no key for is kept when the digits before it change.
  bowler_weeks.push_back(
      BowlerWeek({"01-19-2026", "Lee", "Ann", "F", "1", "3", "3", "150*", "1", "2", "", "153"}));
  // Typing goes on behind the value, so 999 makes 100999. Four backspaces cut 301avg down to 30,
  // and 0avg makes it 300avg. In the last row, Home and 2 turn 150* into 250*.
  OpenBowlerGrid()
      .Type("999{Enter}")
      .ExpectBells(1)
      .Type("{Tab}{Up}{PgDn}")
      .Click({9, 35})
      .ExpectBells(5)
      .ExpectAt({8, 22}, " 100999 ")
      .Type("{Esc}{Ctrl-End}300{Tab}{Ctrl-End}0{Tab}{Ctrl-End}301avg{Tab}")
      .ExpectBells(6)
      .Type("{Backspace}{Backspace}{Backspace}{Backspace}0avg{Tab}{Down}")
      .ExpectAt({9, 22}, " 90hnm ")
      .Type("{Ctrl-End}77HNM{Tab}{Ctrl-End}{Down}{Ctrl-End}9BO{Tab}{Ctrl-End}AVG{Tab}{Home}2{F2}")
      .ExpectBells(6)
      .Answer("?? Save Changes ??", "Y")
      .Answer("?? Recalculate Average ??", "N");
  LeaveMenus();
  bowler_weeks[0] =
      BowlerWeek({"01-05-2026", "Lee", "Ann", "F", "1", "3", "2", "300", "0", "300avg", "", "300"});
  bowler_weeks[2] =
      BowlerWeek({"01-12-2026", "Lee", "Ann", "F", "1", "2", "1", "77hnm", "", "", "", "77"});
  // The total is 250 + 9 = 259 from two strings, as avg adds neither. Codes typed in capitals are
  // stored in small letters.
  bowler_weeks[3] =
      BowlerWeek({"01-19-2026", "Lee", "Ann", "F", "1", "3", "2", "250*", "9bo", "avg", "", "259"});
  ExpectFile(BowlerYearlyStatsFile, bowler_weeks);
}

TEST_F(WeeklyGrid, ShowsNoStrayDigitBehindAScoreStoredWithALeadingBlank) {
  team_weeks[0].SetField(TeamWeekField::Game3, " 510");
  OpenTeamGrid().Type("{Shift-Tab}").ExpectCursor({10, 62}).ExpectAt({10, 57}, "│ 510  │");
}

TEST_F(WeeklyGrid, KeepsTheBarToTheStringsThatARecordHas) {
  team_weeks.push_back(TeamWeek({"01-19-2026", "Eagles", "0"}));
  bowler_weeks[0] = BowlerWeek({"01-05-2026", "Lee", "Ann", "F", "1", "0"});
  // Shift-Tab wraps to the third game. The week below has only two, so Down lands in its second,
  // at column 52 + 3 = 55. Clicks on cells beyond a week's strings do not move the bar, and a week
  // of no strings leaves it in the points total.
  OpenTeamGrid()
      .Type("{Shift-Tab}")
      .ExpectCursor({10, 62})
      .Type("{Down}")
      .ExpectCursor({11, 55})
      .Click({11, 60})
      .Click({10, 35})
      .Type("{Tab}")
      .ExpectCursor({11, 24})
      .Click({10, 30})
      .ExpectCursor({10, 32})
      .Type("{Up}{Tab}{Shift-Tab}")
      .ExpectCursor({12, 42});
  // The first week has no strings, so both digits are turned away with a tone and F2 finds nothing
  // to save.
  OpenBowlerGrid().Type("1{Tab}2").ExpectBells(2).Type("{F2}").ExpectGone("Yearly Statistics");
}

TEST_F(WeeklyGrid, PagesAndAsksBeforeEditsAreLeftBehind) {
  bowler_weeks = February(bowler_weeks, 15);
  // A bowler's page has 14 rows, 8 to 21, so the 15th week is alone on the second. PgUp on the
  // first page and PgDn on the last make the two tones. The bo left behind with N is gone when the
  // first page returns.
  OpenBowlerGrid()
      .ExpectAt({21, 8}, "02-14-2026")
      .Type("{PgUp}bo{PgDn}")
      .Answer("?? Save Changes ??", "N")
      .ExpectAt({8, 8}, "02-15-2026")
      .Type("{PgDn}hnm")
      .ExpectBells(2)
      .Click({25, 79})
      .Answer("?? Save Changes ??", "Y")
      .ExpectAt({8, 8}, "02-01-2026  │  100     │");
  bowler_weeks[14].SetField(BowlerWeekField::Entry1, "100hnm");
  ExpectFile(BowlerYearlyStatsFile, bowler_weeks);
}

TEST_F(WeeklyGrid, KeepsThePageAndItsEditsWhenNoFurtherEntryFollows) {
  const TeamWeekRecord owls = team_weeks[1];
  team_weeks = February(team_weeks, 12);
  team_weeks.push_back(owls);
  // A team's page has 12 rows, which the Eagles' weeks just fill; the Owls' week after them is no
  // further entry. As the page does not change, the 7 survives the N and can still be saved on F2.
  OpenTeamGrid()
      .Type("{Home}7{PgDn}")
      .Answer("Save Changes", "N")
      .ExpectBells(1)
      .ExpectAt({21, 10}, "02-12-2026")
      .Type("{F2}YN");
  LeaveMenus();
  team_weeks[0].SetField(TeamWeekField::Points1, "7");
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

TEST_F(WeeklyGrid, DoesNotEraseAgainWhatWasJustUndeleted) {
  team_weeks[2].SetField(TeamWeekField::Name, "$AGLES");
  OpenTeamGrid().Type("{Alt-D}").ExpectColours({10, 10}, 0x4F).Type("{PgUp}Y").ExpectBells(1);
  // Erasing puts a $ over the first letter of the name in the file, here once PgUp has saved the
  // page.
  EXPECT_THAT(scratch.Read("TEST.TSD"), testing::StartsWith("01-05-2026$agles "));

  // The erased weeks are offered one after the other. The mark that Alt-D set on the page must go
  // as well, or the save that follows would write the $ again.
  session->Type("{Alt-U}")
      .ExpectAt({20, 8}, "│ 01-05-2026 │ 2 │ 0 │ 2 │   │  6  │ 500  │ 400  │ 510  │      │")
      .Answer("?? UnDelete ??", "Y")
      .ExpectAt({20, 10}, "01-12-2026")
      .Type("Y");
  Dismiss("!! NO deleted entries found  !!")
      .Answer("Save Changes", "Y")
      .Answer("Update Team Totals", "N")
      .ExpectAt({11, 10}, "01-12-2026");
  team_weeks[2].SetField(TeamWeekField::Name, "Eagles");
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

TEST_F(WeeklyGrid, RecountsWithoutAnErasedSeriesAndWithItOnceUndeleted) {
  // Without the erased first week the pinfall is 240. Undeleting does not wait for the save: after
  // N both weeks are still in the file, and the recount gives 330 + 240 = 570.
  OpenBowlerGrid()
      .Type("{F10}D{Alt-T}")
      .Answer("Save Changes", "Y")
      .ExpectAt({15, 22}, "│  Pinfall     │   240              │");
  Dismiss("Bowler Statistics")
      .ExpectAt({8, 8}, "01-12-2026")
      .Type("{Alt-U}")
      .Answer("?? UnDelete ??", "Y");
  Dismiss("NO deleted entries")
      .Answer("Save Changes", "N")
      .Answer("Recalculate Average", "Y")
      .ExpectAt({8, 8}, "01-05-2026")
      .Type("{F2}");
  LeaveMenus().ExpectAt({15, 41}, "570 ");
  ExpectFile(BowlerYearlyStatsFile, bowler_weeks);
}

TEST_F(WeeklyGrid, SavesATeamsEditsBeforeItRecountsAndStaysWhenItCannot) {
  // The points total becomes 7 and the other week has 0, so the 7 won shows that the edit was
  // counted.
  OpenTeamGrid().Click({10, 38}).Type("{Home}7{Alt-T}").Answer("Save Changes", "Y");
  session->ExpectAt({13, 20}, "│  Points Won       │  7 ");
  Dismiss("Team Statistics");
  scratch.MakeReadOnly("TEST.TSD");
  // The failed save keeps the grid open with the 5 in its cell, and N is then the way out.
  session->Type("{Home}5{F2}Y");
  Dismiss("Disk Error").ExpectAt({10, 40}, "5 ").Type("{F2}N").Expect("Global Date Change");
}

TEST_F(WeeklyGrid, SaysWhenThereIsNothingToShow) {
  // With no week for this bowler the grid opens empty, and a key returns to the menu. Without the
  // file, its own message comes first and the other one after it.
  OpenBowlers().Type("{PgDn}");
  ShowWeeks()
      .ExpectAt({12, 15}, "│  Could not find yearly statistics for Bo Small  │")
      .ExpectAt({21, 5}, "│" + Blanks(69) + "│")
      .ExpectAt({22, 19}, "═╧═")
      .Type(" ");
  scratch.Remove("TEST.BSD");
  session->Answer("Global Date Change", "S");
  Dismiss("Yearly Statistics file not found");
  Dismiss("Could not find yearly").Type("D").ExpectAt({11, 24}, "Yearly Statistics file not found");
}

}  // namespace
}  // namespace pins::test
