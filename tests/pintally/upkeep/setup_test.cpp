/*
 * Walks through the setup of a new league: league data, teams and bowlers, with a yes/no question
 * closing each step. The files are then compared byte for byte, or must be absent or untouched
 * when the setup was given up. EnterSmallestLeague stops at the last question, so a test can step
 * in before the Y that starts the save.
 */
#include "tests/support/pintally.h"

namespace pins::test {
namespace {

class NewLeague : public PintallyTest {
 protected:
  // One team of one empty slot, as far as the last question.
  Session& EnterSmallestLeague() {
    // Starts the program first; the overload below takes over one that is already past its opening
    // notice.
    return EnterSmallestLeague(Start().Answer("New League. Select 'SETUP' to begin.", "{Enter}"));
  }
  Session& EnterSmallestLeague(Session& setup) {
    // Enter at the league name takes the default, which ends up in the control file as "Pintally
    // Version 3.2".
    return setup.Answer("League Name: ", "{Enter}1{Enter}1{Enter}y{Enter}")
        .Answer("Enter Team Name # 1", "{Esc}y{Enter}{Enter}")
        .Expect("Is Bowler Data Correct? (Y/N):");
  }
};

TEST_F(NewLeague, IsSetUpIntoItsFourFiles) {
  // Refused answers are asked again: 0 teams, the name $aves, division 0, handicap 150 and the
  // unknown team lions. A + counts as yes. The name field scrolls and shows the end of the text,
  // and the comma is dropped from the saved name. Esc can leave a record half filled: Lee is saved
  // without sex or team.
  Start()
      .Answer("New League. Select 'SETUP' to begin.", "1")
      .Answer("League Name: ", "The Tuesday Night, Mixed Doubles{Enter}")
      .ExpectAt({7, 22}, "║      Name║ oubles ")
      .Type("0{Enter}3{Enter}1{Enter}")
      .Answer("Is League Data Correct? (Y/N):", "+{Enter}")
      .Answer("Enter Team Name # 1", "{Enter}$aves{Enter}Tigers{Enter}")
      .Answer("Enter Team Division (1 to 9).", "0{Enter}2{Enter}")
      .Answer("Enter Team Handicap (-99 to +99). Default is 0.", "150{Enter}050{Enter}")
      .Answer("Enter Team Name # 2", "Owls{Enter}{Enter}{Enter}")
      .Answer("Enter Team Name # 3", "{Esc}")
      .Answer("Is Team Data Correct? (Y/N):", "y{Enter}")
      .Answer("BOWLER 1, 2 TO GO", "{Enter}")
      .Answer("BOWLER 2, 1 TO GO", "smith{Enter}john{Enter}m{Enter}{Enter}lions{Enter}")
      .Answer("TEAM NAME MENU", "{Enter}tigers{Enter}{Enter}")
      .Answer("BOWLER 3, 0 TO GO", "lee{Enter}ann{Enter}{Esc}")
      .Answer("Is Bowler Data Correct? (Y/N):", "y{Enter}")
      .Expect(" 1) Options/Defaults");

  // Records have fixed widths and no line ends: 45 bytes up to the N, 36 of figures and 47 zero
  // bytes make 128. The zero bytes need a string of their own, because a plain literal would be
  // read up to the first one.
  const std::string figures = "0   0     0             0  0  0  0  " + std::string(47, '\0');
  // "+500" is the handicap +50 followed by the first zero of the figures. The default handicap of
  // a named team is saved as "+0", that of an untouched slot as "0".
  const std::map<std::string, std::string> files = {
      {"TEST.CTL", "The Tuesday Night Mixed Doubles\r\n 3 \r\n 1 \r\n"},
      {"TEST.CFG", JoinLines(Options().Lines())},
      {"TEST.LDA",
       "Owls          1+0 0   0   0   0    0      "
       "Tigers        2+500   0   0   0    0      "
       "~             10  0   0   0   0    0      "},
      {"TEST.BDA", "Lee           Ann           ~1~             N" + figures +
                       "Smith         John          M1Tigers        N" + figures +
                       "~             ~             ~1~             N" + figures}};
  EXPECT_EQ(scratch.Snapshot(), files);
}

TEST_F(NewLeague, AsksAgainAfterSlipsOfTheHand) {
  // Enter and Esc do not settle a question about correct data; it waits for the y. +-5, 5- and a
  // lone + are no handicaps, and leading blanks are dropped. A bowler's team is found in either
  // case and takes the team's own spelling, so EAGLES becomes eagles.
  Start()
      .Answer("New League. Select 'SETUP' to begin.", "1")
      .Answer("League Name: ", "Monday{Enter}2{Enter}1{Enter}")
      .Answer("Is League Data Correct? (Y/N):", "{Enter}{Esc}y{Enter}")
      .Answer("Enter Team Name # 1", " Tigers{Enter}{Enter}+-5{Enter}5-{Enter}+{Enter}-5{Enter}")
      .Answer("Enter Team Name # 2", "eagles{Enter}{Enter}{Enter}")
      .Answer("Is Team Data Correct? (Y/N):", "{Enter}")
      .Click({1, 1})
      .Type("y{Enter}")
      .Answer("BOWLER 1, 1 TO GO", "smith{Enter}john{Enter}m{Enter}0{Enter}{Enter}EAGLES{Enter}")
      .ExpectAt({10, 41}, "eagles")
      .Type("{Enter}")
      .Answer("BOWLER 2, 0 TO GO", "lee{Enter}ann{Enter}f{Enter}2{Enter} tigers{Enter}{Enter}")
      .Answer("Is Bowler Data Correct? (Y/N):", "{Esc}{Enter}y{Enter}")
      .Expect(" 1) Options/Defaults");

  const std::string figures = "0   0     0             0  0  0  0  " + std::string(47, '\0');
  EXPECT_EQ(scratch.Read("TEST.CTL"), "Monday\r\n 2 \r\n 1 \r\n");
  // Tigers come before eagles because the order goes by character codes, where capitals precede
  // small letters.
  EXPECT_EQ(scratch.Read("TEST.LDA"),
            "Tigers        1-5 0   0   0   0    0      "
            "eagles        1+0 0   0   0   0    0      ");
  EXPECT_EQ(scratch.Read("TEST.BDA"), "Lee           Ann           F2Tigers        N" + figures +
                                          "Smith         John          M1eagles        N" +
                                          figures);
}

TEST_F(NewLeague, OffersOnlySetupAndRefusesMoreSlotsThanItsCapacity) {
  // 60 teams of 9 need 540 slots, more than the 500 given on the command line, so the league data
  // is refused and no file is left.
  Start({"500", "/F:NEW"}).Expect("New League.").Click({15, 35}).Type("0{Down}{Enter}");
  session->Answer("League Name: ", "{Enter}60{Enter}9{Enter}{F2}")
      .Answer("BOWLER NAME", "{End}{Esc}");
  session->Type("y{Enter}").Answer("MAX. # BOWLERS: 500  Press 'Enter'", "{Enter}");
  session->ExpectCursor({9, 43}).ExpectAt({6, 35}, "Pintally Version 3.2").Type("{Esc}");
  session->Answer("New League.", "{Esc}").ExpectExit(0);
  EXPECT_THAT(scratch.Snapshot(), testing::IsEmpty());
}

TEST_F(NewLeague, AFailedSaveCanBeAbortedOrRetried) {
  // A bowler record of 128 bytes cannot fit into 100, while the control file (32 bytes) and the
  // team file (42) can. The save thus fails at the bowlers, and aborting must leave no file
  // behind.
  EnterSmallestLeague().LimitFileSize(100).Type("y{Enter}");
  session->Answer("ERROR 61:PINFILES:SaveBowlerData. Press 'Enter'", "{Enter}");
  session->Answer("Abort or Retry? (A/R)", "a{Enter}").Expect("New League.");
  EXPECT_THAT(scratch.Snapshot(), testing::IsEmpty());

  EnterSmallestLeague().LimitFileSize(100).Type("y{Enter}").Answer("ERROR 61", "{Enter}");
  // The limit is lifted before the R, so the retry can finish with the data already entered.
  session->LimitFileSize(-1).Answer("Abort or Retry?", "r{Enter}").Expect("Options/Defaults");
  EXPECT_EQ(scratch.Read("TEST.CTL"), "Pintally Version 3.2\r\n 1 \r\n 1 \r\n");
}

TEST_F(NewLeague, ReplacesTheFilesOfALeagueWithoutItsControlFileOnlyAfterAYes) {
  // Without its control file a league counts as new, although the other files are there. A bare
  // Enter at the replace question means no.
  WriteLeague(scratch, league);
  scratch.Remove("TEST.CTL");
  const auto before = scratch.Snapshot();
  Start().Answer("New League.", "{Enter}");
  session->Answer("TEST.LDA, TEST.BDA, TEST.CFG EXIST! OK to REPLACE them? (Y/N):", "{Enter}");
  session->Answer("New League.", "{Enter}").Answer("OK to REPLACE them?", "n{Enter}");
  session->Answer("New League.", "{Esc}").ExpectExit(0);
  EXPECT_EQ(scratch.Snapshot(), before);

  // With one file left, the question takes its singular form. The replaced bowler file is kept as
  // TEST.BOL.
  scratch.Remove("TEST.LDA");
  scratch.Remove("TEST.CFG");
  Start().Answer("New League.", "{Enter}");
  EnterSmallestLeague(session->Answer("TEST.BDA EXISTS! OK to REPLACE it? (Y/N):", "y{Enter}"))
      .Type("y{Enter}")
      .Expect(" 1) Options/Defaults");
  EXPECT_EQ(scratch.Read("TEST.BOL"), before.at("TEST.BDA"));
  EXPECT_EQ(Saved<BowlerRecord>(".BDA"), std::vector{NewLeagueBowler()});
}

}  // namespace
}  // namespace pins::test
