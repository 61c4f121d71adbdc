/*
 * Drives the upkeep screens with keys and clicks, then reads the saved files back. A test prepares
 * the league, calls Open, answers the prompts and calls SaveAndExit before it compares records,
 * since these come from the files. The key strings mix answers, refused input and moves between
 * fields, so one key too many or too few shifts whatever follows.
 */
#include "tests/support/pintally.h"

namespace pins::test {
namespace {

using testing::ElementsAre;

class Maintenance : public PintallyTest {
 protected:
  // One field of every saved bowler.
  std::vector<std::string> SavedField(BowlerFieldNumber field) const {
    // Keeps the file's order, so a comparison also checks how the bowlers are sorted.
    std::vector<std::string> texts;
    for (const BowlerRecord& bowler : Saved<BowlerRecord>(".BDA")) {
      texts.emplace_back(bowler.Text(field));
    }
    return texts;
  }
};

// A + moves the mark down a row and Enter opens the marked field: seven from row 6 reach the
// pinfall in row 13. 560 pins in 3 strings then give 186.6666666666. With 0 strings there is
// nothing to divide by, and 156.5 stays. 950 exceeds the 900 possible in 3 strings, so the high
// series stays 540. Young, edited first, is saved after Smith.
TEST_F(Maintenance, EditsBowlersUntilAValueIsTooHighAndResortsThem) {
  Open()
      .Type("35hawks{Enter}")
      .Answer("NO SUCH TEAM! Press 'Enter'", "{Enter}")
      .Answer("TEAM NAME MENU", "{Enter}5e{Enter}")
      .Answer("MATCHED! Edit it? (Y/N):", "y{Enter}{Enter}young{Enter}")
      .Click({10, 30})
      .Type("owl{Enter}")
      .Answer("TEAM NAME MENU", "{Enter}{Enter}oWLS{Enter}++{Enter}0{Enter}")
      .ExpectAt({12, 41}, "0 ")
      .ExpectAt({14, 41}, "156.5")
      .Type("{Esc}")
      .ExpectAt({6, 41}, "Smith")
      .Type("y{Enter}+++++++{Enter}560{Enter}")
      .ExpectAt({14, 41}, "186.6666666666")
      .ExpectColours({13, 41}, On(Colour::White, Colour::Blue))
      .ExpectColours({12, 41}, On(Colour::Grey, Colour::Blue))
      .Type("+{Enter}.{Enter}187.{Enter}")  // A point alone is no average: it is asked again.
      .ExpectAt({14, 41}, "187. ")
      .Type("+{Enter}950{Enter}");
  SaveAndExit();
  EXPECT_THAT(
      Saved<BowlerRecord>(".BDA"),
      ElementsAre(
          league.BowlerRecords[1],
          Bowler({"Smith", "John", "M", "1", "Eagles", "Y", "3", "560", "187.", "540", "190"}),
          Bowler({"Young", "Ann", "F", "1", "Owls", "N", "0", "4695", "156.5", "520", "200", "60"}),
          league.BowlerRecords[3]));
}

// Searching for "~" finds nobody, so an empty slot cannot be deleted. The n spares a second name
// that starts with "sm". The deleted bowler becomes an empty slot at the end, and the file keeps
// its four records.
TEST_F(Maintenance, AddsBowlersUntilTheLeagueIsFullAndDeletesThem) {
  Open().Type("4").Answer("Blank Entry Found. Add Bowler Data", "{Enter}");
  session->Answer("MAIN MENU", "51~{Enter}")
      .Type("4adams{Enter}al{Enter}m{Enter}{Enter}owls{Enter}{Enter}")
      .Answer("Bowler Data Added. Press 'Enter'", "{Enter}4")
      .Answer("DATABASE FULL! Press 'Enter'", "{Enter}51sm{Enter}")
      .Answer("MATCHED! Delete Data? (Y/N):", "y{Enter}")
      .Answer("BOWLER DELETED!  Press 'Enter'", "{Enter}n{Enter}")
      .Answer("NO MORE MATCHES! Press 'Enter'", "{Enter}");
  SaveAndExit();
  EXPECT_THAT(Saved<BowlerRecord>(".BDA"),
              ElementsAre(Bowler({"Adams", "Al", "M", "1", "Owls"}), league.BowlerRecords[0],
                          league.BowlerRecords[2], NewLeagueBowler()));
}

TEST_F(Maintenance, CountsTheUserFieldUpOrTakesItsValue) {
  league.BowlerRecords[0].SetNumber(BowlerFieldNumber::UserField, 999);
  league.BowlerRecords[1].SetNumber(BowlerFieldNumber::UserField, 7);
  // The field has three digits, so a Y leaves 999 as it is. "-" counts as no and keeps the 7; Esc
  // drops the Y typed before it.
  Open()
      .Type("641{Enter}")
      .Expect("Enter BOWLER - 69's")
      .Answer("Increment USER FIELD by 1? (Y/N):", "y{Enter}-{Enter}y{Enter}y{Esc}");
  SaveAndExit();
  EXPECT_THAT(SavedField(BowlerFieldNumber::UserField), ElementsAre("999", "7", "1", "0"));

  // Open starts from the league's records again, not from the file just saved. An empty answer
  // stores 0 in place of the 999, and Esc drops the 5.
  league.ConfigLines.Set(Option::UserFieldIsActual, "Y");
  Open().Type("641{Enter}").Answer("Enter ACTUAL Value:", "{Enter}12{Enter}5{Esc}");
  SaveAndExit();
  EXPECT_THAT(SavedField(BowlerFieldNumber::UserField), ElementsAre("0", "12", "0", "0"));
}

TEST_F(Maintenance, ARenamedTeamTakesItsBowlersAlongButAFilledSlotTakesNobody) {
  league = MakeLeague({Team({"Eagles"}), Team({"Owls"}), Team({})}, 1,
                      {Bowler({"Lee", "Ann", "F", "1", "EAGLES"}),
                       Bowler({"Small", "Bo", "M", "1", "Owls"}), Bowler({"Smith", "John"})});
  // Lee's "EAGLES" follows the rename to Rams despite its capitals. Naming the empty slot turns
  // its "~" into Bats, but a bowler's "~" means no team, so Smith must keep it. $Rams and the
  // handicap 150 are refused, and Esc drops the X.
  Open()
      .Type("8")
      .Answer("Edit League Name? (Y/N):", "y{Enter}")
      .Answer("Leage Name: ", "Monday{Enter}x{Enter}")
      .Answer("TEAM NAME MENU", "{Enter}{Enter}ea{Enter}")
      .Answer("MATCHED! Edit Data? (Y/N):", "y{Enter}{Enter}{Enter}$Rams{Enter}Rams{Enter}")
      .Click({14, 30})
      .Type("150{Enter}050{Enter}")
      .ExpectAt({14, 43}, "+50")
      .Type("{Esc}")
      .Answer("No More Matches. Press 'Enter'",
              "{Enter}~{Enter}y{Enter}{Enter}Bats{Enter}{Enter}X{Esc}")
      .Answer("No More Matches.", "{Enter}{Esc}");
  SaveAndExit();
  EXPECT_THAT(Saved<TeamRecord>(".LDA"),
              ElementsAre(Team({"Bats"}), Team({"Owls"}), Team({"Rams", "1", "+50"})));
  EXPECT_THAT(SavedField(BowlerFieldNumber::Team), ElementsAre("Rams", "Owls", "~"));
  EXPECT_EQ(scratch.Read("TEST.CTL"), "Monday\r\n 3 \r\n 1 \r\n");
}

TEST_F(Maintenance, TakesEachTeamsPointsAndHighScores) {
  league = MakeLeague({Team({"Eagles", "1", "0", "9998", "6", "650", "1100"}), Team({}),
                       Team({"Owls"}), Team({"Rams"}), Team({"Yaks"})},
                      1, {});
  league.ConfigLines.Set(Option::StringsInSeries, "4");
  // Ten points are at stake, so 11 is refused and 7 won means 3 lost: 6 + 3 = 9. 9998 + 7 stops at
  // 9999. High scores can only rise: 640 leaves 650, 1200 replaces 1100. The nameless team is
  // passed over, and Esc drops the 2000 but keeps Rams' earlier answers.
  Open()
      .Type("7")
      .Answer("Points Won:", "11{Enter}7{Enter}")
      .Answer("High Team Single:", "640{Enter}")
      .Answer("High Team Series:", "1200{Enter}")
      .ExpectAt({12, 43}, "Owls  ")
      .Type("{Enter}10{Enter}700{Enter}2000{Esc}");
  SaveAndExit();
  EXPECT_THAT(
      Saved<TeamRecord>(".LDA"),
      ElementsAre(Team({"Eagles", "1", "0", "9999", "9", "650", "1200"}), Team({}), Team({"Owls"}),
                  Team({"Rams", "1", "0", "10", "0", "700"}), Team({"Yaks"})));
}

}  // namespace
}  // namespace pins::test
