// A short season through all four programs, each started from Pinporch.
#include <gmock/gmock.h>

#include "tests/package/package.h"
#include "tests/support/leagues.h"

namespace pins::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

// The helpers share one Pinporch session and build on the league that CreateLeague makes, so their
// order matters. PostTwoWeeks and PrintAveragesAndLeave carry on from a MAIN MENU that is already
// open, while the helpers that call Choose need Pinporch's own menu on screen.
class Season : public testing::Test {
 protected:
  Session& Choose(std::string_view letter) { return porch.Answer("Run Pinlore", letter); }

  void CreateLeague() {
    Choose("t")
        .Answer("'Enter' to Start", "{Enter}fall{Enter}")
        .Answer("New League.", "{Enter}Fall Singles{Enter}2{Enter}1{Enter}y{Enter}")
        .Answer("Team Name # 1", "Eagles{Enter}{Enter}10{Enter}Owls{Enter}{Enter}{Enter}y{Enter}")
        .Answer("BOWLER 1", "lee{Enter}ann{Enter}f{Enter}{Enter}eagles{Enter}{Enter}")
        .Answer("BOWLER 2", "small{Enter}bo{Enter}m{Enter}{Enter}owls{Enter}{Enter}y{Enter}")
        .Answer("Options/Defaults", "11")
        .Answer("GENERAL OPTIONS", "+++{Enter}y{Enter}+{Enter}y{Enter}{Esc}")
        .Answer("SAVE CHANGES?", "y{Enter}{Esc}");
  }

  // With their handicap the Eagles bowl 160, 170 and 180 against three times 165: 6 points to 2.
  void PostTwoWeeks() {
    // The first night goes in by team and earns the points. The second, 100 + 110 + 120 = 330, is
    // entered for Ann alone and leaves the team points as they were.
    porch.Answer("MAIN MENU", "22eagles{Enter}owls{Enter}")
        .Answer("1) Lee, Ann", "{Enter}150{Enter}160{Enter}170{Enter}{Enter}")
        .Answer("1) Small, Bo", "{Enter}165{Enter}165{Enter}165{Enter}{Esc}")
        .Answer("(A)bort or (P)rocess", "p{Enter}{Esc}")
        .Answer("MAIN MENU", "211lee{Enter}y{Enter}100{Enter}110{Enter}120{Enter}")
        .Answer("Bowler Total: 330", "y{Enter}{Enter}{Esc}");
  }

  // Runs once before the correction and once after it, so each call needs its own name to keep
  // both sheets for comparison. It ends back at Pinporch, ready for the next Choose.
  void PrintAveragesAndLeave(const std::string& name) {
    porch.Answer("MAIN MENU", "91n{Enter}12")
        .Answer("PRINT OPTIONS MENU", "{Esc}n{Enter} " + name + "{Enter}")
        .Answer("Load Print Format?", "{Esc}04");
  }

  void FindLeague() {
    Choose("cf.{Enter}m").Expect("TOTAL:  1");
    Choose("l{Enter}").Expect("(FALL) Fall Singles");
  }

  // Ann's 100 was a 160. And a third team joins, with room for two bowlers on each.
  void CorrectAndGrow() {
    // Typing 16 over the first two digits of 100 leaves the last 0, which makes 160. The average
    // is recalculated before the league grows from two teams of one bowler to three of two.
    Choose("s")
        .Answer("Press ENTER to", "{Enter}b{F10}{Right}s")
        .Answer("Ann Lee's Yearly Statistics", "{Down}{Home}16{F2}")
        .Answer("?? Save Changes ??", "y")
        .Answer("?? Recalculate Average ??", "y")
        .Answer("Global Date Change", "{Esc}{F2}")
        .Answer("?? Save Changes ??", "y")
        .Answer("Edit League Size", "l{Home}3{Enter}{Home}2{Enter}e")
        .Answer("?? Exit Pinsmith ??", "y");
  }

  void PrintSeasonSheets() {
    Choose("o")
        .Answer("'Enter' to Start", "{Enter}121ann lee{Enter} ann{Enter}{Esc}")
        .Answer("MAIN MENU", "222 teams{Enter}{Esc}")
        .Answer("MAIN MENU", "422" + Today() + "{Enter} night{Enter}{Esc}")
        .Answer("MAIN MENU", "53y{Enter}");
  }

  // Declared before porch because members are constructed in this order and the session is given
  // scratch.
  Scratch scratch;
  Session porch{scratch, "pinporch"};
};

TEST_F(Season, HasTheSameFiguresInEveryProgram) {
  CreateLeague();
  PostTwoWeeks();
  PrintAveragesAndLeave("before");
  FindLeague();
  CorrectAndGrow();
  PrintSeasonSheets();
  Choose("t").Answer("'Enter' to Start", "{Enter}");
  PrintAveragesAndLeave("after");
  Choose("x").ExpectExit(0);

  // One matcher serves both sheets, since correcting Ann's second night must not move the team
  // points.
  const auto standings = ContainsRegex("Eagles +6 +2 +8\r\n +Owls +2 +6 +8\r\n");
  // Ann's six games come to 480 + 330 = 810, an average of 135.0.
  EXPECT_THAT(scratch.Read("BEFORE.SHT"),
              AllOf(ContainsRegex("Lee, Ann +135.0 +Small, Bo +165.0"), standings));
  // The extra 60 pins make 870 over six games, so 145.0.
  EXPECT_THAT(scratch.Read("AFTER.SHT"),
              AllOf(ContainsRegex("Lee, Ann +145.0 +Small, Bo +165.0"),
                    ContainsRegex("Lee, Ann +480 +Small, Bo +495"), standings));
  EXPECT_THAT(scratch.Read("ANN.BSM"),
              AllOf(ContainsRegex("160 +110 +120 +390 +3 +130.0 +870 +6 +145.0"),
                    HasSubstr("HIGH SERIES   480"), HasSubstr("FINAL AVG.    145.0")));
  // Eagles lose the first game and win two, then take 2 for the series, 510 to 495.
  EXPECT_THAT(scratch.Read("TEAMS.TSM"), ContainsRegex("0 2 2 +2 +6 +6 +160 170 180 +510"));
  EXPECT_THAT(scratch.Read("NIGHT.RCP"),
              ContainsRegex("Lee, Ann +3 +150 160 170 +480 +160.0 +145.000"));
  EXPECT_EQ(scratch.Read("FALL.CTL"), "Fall Singles\r\n 3 \r\n 2 \r\n");
  // Three teams with two places each give six records of 128 bytes, filled or not.
  EXPECT_EQ(scratch.Read("FALL.BDA").size(), 6U * 128);
}

}  // namespace
}  // namespace pins::test
