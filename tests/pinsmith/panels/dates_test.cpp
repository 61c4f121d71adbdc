/*
 * Checks the calendar's key rule by itself, then the global date change from both forms, where a
 * date can be typed or picked from the calendar.
 */
#include "pinsmith/rules/date_keys.h"
#include "tests/pinsmith/pinsmith.h"

namespace pins::test {
namespace {

TEST(CalendarKeys, StayWithinTheMonthAndTheYears) {
  struct Case {
    Date from;
    Key key;
    // Left empty where the key gives no move, as at the ends of the month or of the years 0 to
    // 32000. Up from the 1st does give a date, the same one.
    std::optional<Date> to;
  };
  const Case cases[] = {
      {{1996, 1, 31}, Key::PageDown, Date{1996, 2, 29}},
      {{1996, 1, 31}, Key::PageUp, Date{1995, 12, 31}},
      {{1996, 2, 29}, Key::CtrlRight, Date{1997, 2, 28}},
      {{1996, 2, 28}, Key::Right, Date{1996, 2, 29}},
      {{1995, 4, 25}, Key::Down, Date{1995, 4, 30}},
      {{1995, 4, 1}, Key::Up, Date{1995, 4, 1}},
      {{1995, 2, 28}, Key::Right},
      {{1995, 2, 1}, Key::Left},
      {{0, 12, 1}, Key::CtrlLeft},
      {{32000, 1, 1}, Key::CtrlRight},
      {{1995, 2, 1}, Key::Home},
  };
  // A day that the new month lacks becomes its last: 31 January 1996 goes to 29 February. Down
  // from 25 April would pass the 30th and stops there.
  for (const Case& step : cases) {
    EXPECT_EQ(pinsmith::MoveDate(step.from, step.key), step.to) << &step - cases;
  }
}

using GlobalDateChange = PinsmithTest;

TEST_F(GlobalDateChange, TakesADateFromTheCalendar) {
  const DateTime now = Now();
  const std::string first = TwoDigits(now.month) + "-01-" + std::to_string(now.year + 1);
  // Five times Up reaches the 1st from any day, as in 31, 24, 17, 10, 3, 1.
  OpenTeams().Type("{F10}{Right}G");
  TypeDate({5, 65}, "01052026")
      .ExpectCursor({6, 65})
      .Type("1{F1}")
      .ExpectAt({8, 22}, "F1 = HELP")
      .Type("{F1}")
      .Answer("One year forward.", "{Esc}")
      .ExpectCursor({6, 65})
      .Type("{F1}")
      .Click({8, 56})
      .Type("{Up}{Up}{Up}{Up}{Up}{Enter}")
      .ExpectAt({6, 65}, first)
      .Type("{Enter}")
      .ExpectGone("Old Date");
  LeaveMenus().Type("{F2}").Expect("Main Menu");
  for (const int week : {0, 1}) team_weeks[week].SetField(TeamWeekField::Date, first);
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

TEST_F(GlobalDateChange, TakesAClickedDayAndTellsOfAFileThatCannotBeWritten) {
  // The second week is whole in every month. Its Tuesday is two days after its Sunday.
  const DateTime now = Now();
  // With the 1st on a Wednesday this is 8 - 3 = 5. With the 1st on a Sunday it is 8, the latest it
  // can be.
  const int sunday = 8 - DayOfWeek({now.year, now.month, 1});
  OpenBowlers().Type("{F10}{Right}G");
  // Opening the form writes this file, so it can be made read-only only now. One week has the date
  // 01-12-2026, so there is something to write.
  scratch.MakeReadOnly("TEST.BSD");
  TypeDate({5, 65}, "01122026").ExpectCursor({6, 65});
  for (const auto& [column, day] : {std::pair(35, sunday + 2), {32, sunday}}) {
    session->Type("{F1}")
        .Click({14, column})
        .ExpectAt({6, 65}, DateText({now.year, now.month, day}));
  }
  session->Type("{Enter}").Expect("!!  Disk Error");
}

}  // namespace
}  // namespace pins::test
