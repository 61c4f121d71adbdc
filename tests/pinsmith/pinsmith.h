#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "league/records/files.h"
#include "tests/support/leagues.h"
#include "tests/support/session.h"

namespace pins::test {

// For tests of the real Pinsmith. Change the league and its weeks as the test needs, then open it.
class PinsmithTest : public testing::Test {
 protected:
  void WriteFiles() const {
    WriteLeague(scratch, league);
    scratch.Write(league.File(TeamYearlyStatsFile), BytesOf(team_weeks));
    scratch.Write(league.File(BowlerYearlyStatsFile), BytesOf(bowler_weeks));
  }

  // Starts the program on whatever the scratch directory holds, and passes its title screen.
  Session& Start(const std::vector<std::string>& arguments = {"/F:TEST"}, Setting setting = {}) {
    return session.emplace(scratch, "pinsmith", arguments, setting)
        .Answer("Press ENTER to", "{Enter}");
  }

  Session& Open(const std::vector<std::string>& arguments = {"/F:TEST"}, Setting setting = {}) {
    WriteFiles();
    return Start(arguments, setting).Expect("Main Menu");
  }

  Session& OpenTeams() { return Open().Type("T").Expect("Team Information"); }
  Session& OpenBowlers() { return Open().Type("B").Expect("Bowler Information"); }

  // From a form to the weeks of the record it shows, and from their end back to the form.
  Session& ShowWeeks() { return session->Type("{F10}{Right}S").Expect("'s Yearly Statistics"); }
  Session& LeaveMenus() { return session->Answer("Global Date Change", "{Esc}"); }

  Session& SaveForm() {
    return session->Type("{F2}").Answer("Save Changes", "Y").Expect("Main Menu");
  }

  // Keys typed ahead do not reach a date field, and do not outlast a wait for any key.
  Session& TypeDate(Position at, const std::string& digits) {
    return session->ExpectCursor(at).Type(digits + "{Enter}");
  }
  Session& Dismiss(std::string_view text) { return session->Answer(text, " ").ExpectGone(text); }

  template <typename RecordType>
  void ExpectFile(std::string_view extension, const std::vector<RecordType>& records) const {
    EXPECT_EQ(scratch.Read(league.File(extension)), BytesOf(records));
  }

  League league = MakeLeague(
      {Team({"Eagles", "1", "+5", "10", "6", "400", "1100", "9000"}), Team({"Owls", "2"}),
       Team({})},
      2,
      {Bowler({"Lee", "Ann", "F", "1", "Eagles", "N", "30", "4695", "156.5", "520", "200", "60"}),
       Bowler({"Small", "Bo", "M", "1", "Owls", "N"}), Bowler({}),
       Bowler({"Ash", "John", "M", "2", "Eagles", "Y", "3", "540", "180", "540", "190"})});
  std::vector<TeamWeekRecord> team_weeks = {
      TeamWeek({"01-05-2026", "Eagles", "3", "2", "0", "2", "", "6", "500", "400", "510"}),
      TeamWeek({"01-05-2026", "Owls", "3", "0", "2", "0", "", "2", "450", "460", "470"}),
      TeamWeek({"01-12-2026", "Eagles", "2", "0", "0", "", "", "0", "300", "310"}),
  };
  std::vector<BowlerWeekRecord> bowler_weeks = {
      BowlerWeek({"01-05-2026", "Lee", "Ann", "F", "1", "3", "3", "100", "110", "120", "", "330"}),
      BowlerWeek({"01-05-2026", "Ash", "John", "M", "2", "3", "1", "200", "", "", "", "200"}),
      BowlerWeek({"01-12-2026", "Lee", "Ann", "F", "1", "2", "2", "90hnm", "150", "", "", "240"}),
  };
  Scratch scratch;
  std::optional<Session> session;
};

}  // namespace pins::test
