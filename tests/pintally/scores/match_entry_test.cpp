/*
 * Runs whole matches through the score sheet, from the two team names to the saved files.
 * Keystrokes fill the grid, the closing question decides whether the sheet is posted, and the
 * tests then read the season files and the two weekly files. Season records are written by saving
 * on the way out, so LeaveAndSave has to run before Saved is used. Several tests end by comparing
 * with the league they started from, to show that nothing else was touched.
 */
#include "tests/support/pintally.h"

namespace pins::test {
namespace {

using testing::ElementsAre;

constexpr std::string_view kClosingQuestion = "(A)bort or (P)rocess (A/P):";
constexpr Attribute kBar = On(Colour::White, Colour::Red);

class MatchEntry : public PintallyTest {
 protected:
  // Both weekly files are switched on before a session opens, so a test that wants one left out
  // must switch it off itself.
  MatchEntry() {
    league.ConfigLines.Set(Option::SaveBowlerStats, "Y");
    league.ConfigLines.Set(Option::SaveTeamStats, "Y");
  }

  Session& OpenSheets() {
    return Open().Type("2").Answer("SCORE INPUT MODE", "2").Expect("Team 1 Name:");
  }
  Session& OpenMatch() {
    return OpenSheets().Type("eagles{Enter}OWLS{Enter}").Expect("Other Team");
  }

  void LeaveAndSave() {
    // An empty first team name is the way out of match entry, so this must be called while that
    // question is showing.
    session->Answer("Team 1 Name:", "{Enter}");
    SaveAndExit();
  }
};

TEST_F(MatchEntry, TakesAMatchWithAReplacementThroughToTheFiles) {
  // The replacement belongs to no team, and her slot lies outside both line-ups, so she can enter
  // the sheet through F8 alone.
  league.BowlerRecords[3] = Bowler({"Young", "Sue", "F", "1", "~", "Y", "3", "300", "100"});
  // 301, -50 and "101." are refused and typed over, and the empty second game takes the average.
  // The second row is scored before F8 changes its bowler, and the scores stay with the row. The
  // team's gross leaves out the starred 250: 210, then 156 + 200 = 356, then 90.
  OpenMatch()
      .Type("1")
      .Answer("Max String = 300. Max Series = 900. Max HNM = 100",
              "301{Enter}-50{Enter}210{Enter}{Enter}101.{Enter}90.{Enter}")
      .Type("{Enter}250*{Enter}200BO{Enter}-{Enter}{Up}{F8}")
      .Answer("Enter Replacement Name:", "sue young{Enter}")
      .ExpectAt({6, 2},
                "║ 1) Lee, Ann                    156  ║   210     156avg   90hnm         456 ║")
      .ExpectAt({7, 2},
                "║ 2) Young, Sue                  100  ║   250*    200bo                  450 ║")
      .ExpectAt({10, 28}, "Gross:          210     356      90            656")
      .ExpectAt({11, 28}, "Hcap :            5       5       5             15")
      .ExpectAt({12, 28}, "Net  :          215     361      95            671")
      .ExpectColours({7, 4}, kBar)
      .Click({8, 36})
      .ExpectAt({3, 38}, "Owls")
      .Type("{Enter}215{Enter}300{Enter}200{Enter}")
      .ExpectAt({13, 28}, "Pts  :            1       0       2              5")
      .Type("{Down}{Esc}")
      .Answer(kClosingQuestion, "p{Enter}");
  LeaveAndSave();

  // Lee gains 210 and 90 as two strings, since the average she was given is no string of her own.
  // Smith, whose row was taken over, must be unchanged.
  EXPECT_THAT(Saved<BowlerRecord>(".BDA"),
              ElementsAre(Bowler({"Lee", "Ann", "F", "1", "Eagles", "N", "32", "4995", "156.09375",
                                  "520", "210", "90"}),
                          Bowler({"Small", "Bo", "M", "1", "Owls", "N", "3", "715",
                                  "238.3333333333", "715", "300"}),
                          league.BowlerRecords[2],
                          Bowler({"Young", "Sue", "F", "1", "~", "Y", "5", "750", "150"})));
  // The Eagles' pinfall grows by the net 671, from 9000 to 9671. They tie 215 to 215, win 361 to
  // 300 and lose the third game and the series, so the points split 3 to 5.
  EXPECT_THAT(Saved<TeamRecord>(".LDA"),
              ElementsAre(Team({"Eagles", "1", "+5", "13", "11", "400", "1100", "9671"}),
                          Team({"Owls", "1", "+0", "5", "3", "300", "715", "715"})));
  EXPECT_EQ(scratch.Read("TEST.BSD"),
            Today() + "Lee           Ann           F132210   156avg90hnm       300 " +      //
                Today() + "Young         Sue           F132250*  200bo             450 " +  //
                Today() + "Small         Bo            M133215   300   200         715 ");
  EXPECT_EQ(scratch.Read("TEST.TSD"), Today() + "Eagles        3120 3 215 361 95      " +  //
                                          Today() + "Owls          3102 5 215 300 200     ");
}

TEST_F(MatchEntry, RefusesAMistypedGameWithATone) {
  // The first "1" opens the sheet of the first team; the seven answers after it are refused with a
  // bell each, and the cursor stays on the same game. Then "-" leaves that game empty, "." gives
  // 0hnm, and AVG is kept without a number.
  OpenMatch()
      .Type("1--{Enter}AANN{Enter}1+2{Enter}160AV{Enter}187.6{Enter}150B0{Enter}1/2{Enter}")
      .ExpectBells(7)
      .Type("-{Enter}.{Enter}AVG{Enter}")
      .ExpectAt({6, 41}, Blanks(13) + "0hnm    avg" + Blanks(12) + "0 ")
      .Type("{Esc}")
      .Answer(kClosingQuestion, "p{Enter}");
  LeaveAndSave();
  // The 0hnm counts as one string bowled although it brings no pins, so the bowler still gets a
  // weekly record.
  EXPECT_THAT(scratch.Read("TEST.BSD"),
              testing::StartsWith(Today() + "Lee           Ann           F131      0hnm  avg   " +
                                  "      0   "));
}

TEST_F(MatchEntry, RefusesTeamsThatCannotMeet) {
  league = MakeLeague({Team({"Eagles"}), Team({"Owls"}), Team({"Rams", "2"}), Team({})}, 1, {});
  // A star after a name marks a forfeit. A missing or unknown second team is asked for again by
  // itself, while identical names, two forfeits or different divisions make both names be asked
  // again.
  OpenSheets()
      .Type("~{Enter}")
      .Answer("TEAM NAME MENU", "{Enter}owls{Enter}{Enter}")
      .Answer("NEED TWO TEAM NAMES! Press 'Enter'", "{Enter}owls*{Enter}")
      .Answer("IDENTICAL TEAM NAMES! Press 'Enter'", "{Enter}owls*{Enter}rams*{Enter}")
      .Answer("Only 1 Team can Forfeit! Press 'Enter'", "{Enter}owls{Enter}rams{Enter}")
      .Answer("INTER-DIVISION PLAY NOT ALLOWED! Press 'Enter'", "{Enter}owls*{Enter}eagle*{Enter}")
      .Answer("TEAM NAME MENU", "{Enter}eagles{Enter}")
      .ExpectAt({3, 33}, "Owls (Forfeit)")
      .Type("2")
      .ExpectAt({3, 37}, "Eagles  ")
      .ExpectAt({12, 28}, "Pts  :            2       2       2              8");
}

TEST_F(MatchEntry, ADroppedSheetPostsNothing) {
  // The 7 was never confirmed with Enter, so Esc drops it and keeps the 100.
  OpenMatch().Type("1100{Enter}7{Esc}").ExpectAt({6, 41}, "   100         ").Expect("F8 - Change");
  // Entering the same two teams again after an abort must show an empty row, not the scores given
  // up before.
  session->Type("{Esc}").Answer(kClosingQuestion, "a{Enter}eagles{Enter}owls{Enter}");
  // Esc at the closing question overrides the "p" already typed, so this sheet is dropped as well.
  session->ExpectAt({6, 41}, Blanks(38))
      .Type("1100{Enter}{Esc}{Esc}")
      .Answer(kClosingQuestion, "p{Esc}");
  LeaveAndSave();
  EXPECT_EQ(Saved<BowlerRecord>(".BDA"), league.BowlerRecords);
  EXPECT_EQ(Saved<TeamRecord>(".LDA"), league.TeamTable);
  EXPECT_FALSE(scratch.Has("TEST.BSD") || scratch.Has("TEST.TSD"));
}

TEST_F(MatchEntry, FunctionKeysWorkOnTheRowUnderTheBarAndLeaveTheSheetAsItWas) {
  // F5 to F7 act on the bowler or team under the bar and F8 looks for a replacement. One name
  // alone, or names that nobody has, leave the row with Smith and the bar where it was.
  OpenMatch()
      .Type("{Down}{F5}")
      .ExpectAt({6, 28}, "║LAST  Name║ Smith")
      .Answer("Press 'Enter' to continue.", "{F2}")
      .Answer("BOWLER NAME MENU", "{Esc}{Enter}{F6}")
      .ExpectAt({19, 22}, "║Total Team Pinfall║ 9000")
      .Type("{Enter}{F7}")
      .Answer("Increment USER FIELD by 1? (Y/N):", "y{Enter}{F8}Lee{Enter}")
      .Answer("Please enter First & Last Names!", "{Enter}{F8}~ ~{Enter}")
      .Answer("No Match Found! Press 'Enter' to continue.", "{Enter}")
      .Answer("BOWLER NAME MENU", "{Esc}")
      .ExpectAt({7, 2}, "║ 2) Smith, John                 180  ║")
      .ExpectColours({7, 4}, kBar)
      .Type("{Down}{Enter}{Down}{F5}{F7}y{Enter}{F8}Ann Lee{Enter}{Enter}")
      .Answer("Blank Entry! Press 'Enter'", "{Enter}{Esc}a{Enter}");
  LeaveAndSave();
  // F7 changes the bowler's record at once, so the increment survives although the sheet is
  // aborted.
  league.BowlerRecords[2].SetNumber(BowlerFieldNumber::UserField, 1);
  EXPECT_EQ(Saved<BowlerRecord>(".BDA"), league.BowlerRecords);
}

TEST_F(MatchEntry, AWeeklyFileThatFailsIsReportedAndTheMatchStillPosted) {
  league.ConfigLines.Set(Option::SaveBowlerStats, "N");
  // An existing file that cannot be written to makes the weekly record fail, while the season
  // files are not affected.
  scratch.Write("TEST.TSD", "");
  scratch.MakeReadOnly("TEST.TSD");
  // A bare Enter at the closing question processes the sheet.
  OpenMatch().Type("{Esc}{Enter}").Answer("ERROR 70:PINTALLY:", "{Enter}{Enter}");
  LeaveAndSave();
  // Nobody bowled, so neither handicap counts and every game is a tie.
  EXPECT_EQ(Saved<TeamRecord>(".LDA")[0].Text(TeamFieldNumber::PointsWon), "14");
  EXPECT_FALSE(scratch.Has("TEST.BSD"));
}

}  // namespace
}  // namespace pins::test
