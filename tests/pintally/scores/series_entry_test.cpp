/*
 * Enters series bowler by bowler through the search panel and checks the panel, the season files
 * and the weekly file. A digit picks the field to search, the text after it is looked for, and
 * matching bowlers are offered one after another until none is left. Confirming a series posts it
 * to the bowler and the team, but the season files are written when the session saves on exit.
 */
#include "tests/support/pintally.h"

namespace pins::test {
namespace {

using testing::ElementsAre;

class SearchPanel : public PintallyTest {
 protected:
  Session& OpenPanel() {
    return Open().Type("2").Answer("SCORE INPUT MODE", "1").Expect("Select Search Field");
  }
};

TEST_F(SearchPanel, TakesATeamsSeriesThroughToTheFiles) {
  league.ConfigLines.Set(Option::SaveBowlerStats, "Y");
  OpenPanel()
      .Type("5eag{Enter}")
      .ExpectAt({6, 28}, "║LAST  Name║ Lee           ║")
      .Answer("MATCHED! Enter Scores? (Y/N):", "y{Enter}")
      .Answer("Avg: 156.5 Valid Input: 0 to 9, HNM AVG BO . / + - * and 'Enter'",
              "301{Enter}-50{Enter}210{Enter}{Enter}-{Enter}")
      .ExpectAt({14, 31}, "║ String 2 ║ 156avg ║")
      .Answer("Bowler Total: 210 Team Total: 366. Ok? (Y/N):", "y{Esc}{Enter}y{Enter}")
      .ExpectAt({6, 41}, "Smith")
      .Type("y{Enter}1{Enter}2{Enter}3{Enter}")
      .Answer("Bowler Total: 6 ", "n{Enter}250*{Enter}90.{Enter}200/{Enter}")
      .Answer("Bowler Total: 540 Team Total: 290.", "y{Enter}")
      .Answer("NO MORE MATCHES! Press 'Enter'", "{Enter}{Esc}");
  SaveAndExit();

  EXPECT_THAT(Saved<BowlerRecord>(".BDA"),
              ElementsAre(Bowler({"Lee", "Ann", "F", "1", "Eagles", "N", "31", "4905",
                                  "158.2258064516", "520", "210", "60"}),
                          league.BowlerRecords[1],
                          Bowler({"Smith", "John", "M", "1", "Eagles", "Y", "6", "1080", "180",
                                  "540", "190", "90"}),
                          league.BowlerRecords[3]));
  // 9000 + 366 + 290 = 9656. No handicap is added on this path, unlike in a match.
  EXPECT_EQ(Saved<TeamRecord>(".LDA")[0].Text(TeamFieldNumber::Pinfall), "9656");
  EXPECT_EQ(scratch.Read("TEST.BSD"),
            Today() + "Lee           Ann           F131210   156avg            210 " +  //
                Today() + "Smith         John          M133250*  90hnm 200bo       540 ");
}

TEST_F(SearchPanel, RefusesAMistypedGameWithATone) {
  league.ConfigLines.Set(Option::SaveBowlerStats, "Y");
  OpenPanel()
      .Type("1smith{Enter}y{Enter}")
      .Answer("Avg: 180 Valid Input", "--{Enter}AANN{Enter}1+2{Enter}160AV{Enter}187.6{Enter}")
      .Type("150B0{Enter}1/2{Enter}")
      .ExpectBells(7)
      .ExpectAt({13, 31}, "║ String 1 ║        ║")
      .Type("-{Enter}.{Enter}AVG{Enter}")
      .Answer("Bowler Total: 0 Team Total: 0. Ok? (Y/N):", "y{Enter}")
      .Answer("NO MORE MATCHES! Press 'Enter'", "{Enter}{Esc}");
  // The weekly record is there without saving on exit, so it is written when the series is
  // confirmed.
  EXPECT_EQ(scratch.Read("TEST.BSD"),
            Today() + "Smith         John          M131      0hnm  avg         0   ");
}

TEST_F(SearchPanel, PassesOverEmptySlots) {
  // The test proves nothing unless the league has an empty slot, so this is checked first.
  ASSERT_TRUE(league.BowlerRecords[3].IsEmptySlot());
  // An empty search text matches all bowlers. Three refusals exhaust them in both searches, so the
  // fourth slot is never offered.
  OpenPanel()
      .Type("5{Enter}n{Enter}n{Enter}n{Enter}")
      .Answer("NO MORE MATCHES! Press 'Enter'", "{Enter}")
      .Type("41{Enter}n{Enter}n{Enter}n{Enter}")
      .Answer("NO MORE MATCHES! Press 'Enter'", "{Enter}{Esc}");
  SaveAndExit();
  EXPECT_EQ(Saved<BowlerRecord>(".BDA"), league.BowlerRecords);
}

TEST_F(SearchPanel, WithoutAMatchShowsTheNamesOrSaysSo) {
  // A name or team that is not found brings up a menu of those that exist. Field 4 has no such
  // menu and gives a plain message, and "~" leaves the panel.
  OpenPanel().Type("1Lee s{Enter}").Answer("BOWLER NAME MENU", "{Enter}");
  session->Type("5x{Enter}").Answer("TEAM NAME MENU", "{Enter}");
  session->Type("42{Enter}").Answer("NO MATCH FOUND! Press 'Enter'", "{Enter}");
  session->Type("1~{Enter}").Expect("MAIN MENU");
}

TEST_F(SearchPanel, ALostTeamOrWeeklyFileIsReportedAndTheBowlerStillPosted) {
  league.ConfigLines.Set(Option::SaveBowlerStats, "Y");
  // With two strings to a series, the total is asked for right after the second game.
  league.ConfigLines.Set(Option::StringsInSeries, "2");
  // No team has this name, so the pins have nowhere to go and the warning must appear. It comes
  // before the weekly file's error, and neither stops the posting to the bowler.
  league.BowlerRecords[1].SetField(BowlerFieldNumber::Team, "Gone");
  scratch.Write("TEST.BSD", "");
  scratch.MakeReadOnly("TEST.BSD");
  OpenPanel()
      .Type("2bo{Enter}y{Enter}100{Enter}101{Enter}y{Enter}")
      .Answer("WARNING: PINFALL LOST. No Team Found", "{Enter}")
      .Answer("ERROR 70:PINTALLY:. Press 'Enter'", "{Enter}")
      .Answer("NO MORE MATCHES!", "{Enter}{Esc}");
  SaveAndExit();
  // 100 and 101 are 201 pins in two strings, which gives 100.5.
  EXPECT_EQ(Saved<BowlerRecord>(".BDA")[1].Text(BowlerFieldNumber::Average), "100.5");
}

}  // namespace
}  // namespace pins::test
