#include "tests/pinsmith/pinsmith.h"

namespace pins::test {
namespace {

using TeamForm = PinsmithTest;
using BowlerForm = PinsmithTest;

TEST_F(TeamForm, TurnsThroughTheTeamsAndAsksNothingWhenNoneChanged) {
  OpenTeams()
      .ExpectAt({1, 4}, "Search    │     Yearly Stats      │   Help   │")
      .ExpectAt({7, 20}, "│ Team Information  │     1 of   3      │")
      .ExpectAt({8, 20}, "╞═══════════════════╪═══════════════════╡")
      .ExpectAt({12, 20}, "│  Team Handicap    │  +5               │")
      .Type("{PgUp}")
      .Expect("3 of   3")
      .ExpectAt({10, 43}, " ")
      .Click({25, 60})
      .Expect("1 of   3")
      .Type("x{Esc}{Up}{F5}")
      .ExpectBells(1)
      .ExpectCursor({17, 47})
      .Click({13, 21})
      .ExpectCursor({13, 45})
      .Type("{F4}");
  Dismiss("Memory Available:  9999999").Click({25, 20}).Expect("Main Menu");
}

TEST_F(TeamForm, StoresFieldsAsTypedAndClearsStandings) {
  OpenTeams()
      .Type("{PgDn}{Enter}{Ctrl-End}{Down}{Home}-12{Ctrl-PgDn}.7{PgUp}{Alt-C}")
      .Answer("?? Clear Standings ??", "Y")
      .ExpectBells(1);
  SaveForm();
  ExpectFile<TeamRecord>(LeagueTeamFile,
                         {Team({"Eagles", "1", "+5"}),
                          Team({"Owls", "2", "-12", "0", "0", "0", "0", "07"}), Team({})});
}

TEST_F(TeamForm, CarriesARenameIntoTheOtherFilesEvenWhenItIsNotSaved) {
  league.BowlerRecords[0] =
      BowlerRecord(std::string(league.BowlerRecords[0].Bytes()).replace(90, 3, "\x01\xff\x1a"));
  OpenTeams()
      .Type(" II{PgUp}")
      .Answer("?? Update Bowler Data ??", "Y")
      .Answer("?? Update Yearly Stats ??", "Y")
      .Answer("3 of   3", "Larks{F2}")  // Filling an empty slot is no rename.
      .Answer("?? Save Changes ??", "N")
      .Expect("Main Menu");
  ExpectFile(LeagueTeamFile, league.TeamTable);
  for (const int slot : {0, 3}) {
    league.BowlerRecords[slot].SetField(BowlerFieldNumber::Team, "Eagles II");
  }
  ExpectFile(LeagueBowlerFile, league.BowlerRecords);
  for (const int week : {0, 2}) team_weeks[week].SetField(TeamWeekField::Name, "Eagles II");
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

TEST_F(TeamForm, RefusesAnotherTeamsNameAndEmptiesASlotWithoutARename) {
  OpenTeams().Type("{Ctrl-End}OWLS{PgDn}");
  Dismiss("!! Team Name Already Used !!")
      .ExpectAt({10, 43}, "Eagles ")
      .ExpectCursor({10, 49})
      .Type("{PgDn}{Ctrl-End}{PgDn}")
      .Expect("3 of   3");
  SaveForm();
  league.TeamTable[1].SetField(TeamFieldNumber::Name, "~");
  ExpectFile(LeagueTeamFile, league.TeamTable);
  ExpectFile(LeagueBowlerFile, league.BowlerRecords);
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

TEST_F(TeamForm, TellsOfARenameThatCannotBeWrittenAndSkipsAMissingFile) {
  OpenTeams();
  scratch.MakeReadOnly("TEST.BDA");
  scratch.Remove("TEST.TSD");
  session->Type("!2{PgDn}").Answer("Update Bowler Data", "Y");
  Dismiss("!!  Disk Error  --  ENTER to Continue  !!").Expect("2 of   3");
  SaveForm();
  EXPECT_THAT(scratch.Read("TEST.LDA"), testing::StartsWith("Eagles2 "));
  EXPECT_FALSE(scratch.Has("TEST.TSD"));
}

TEST_F(TeamForm, KeepsTheChangesWhenTheFileCannotBeSavedAndSavesThemOnTheRetry) {
  OpenTeams().LimitFileSize(50).Type("{Up}1{F2}Y");
  Dismiss("!!  Disk Error  --  ENTER to Continue  !!").ExpectAt({17, 43}, "90001");
  ExpectFile(LeagueTeamFile, league.TeamTable);

  session->LimitFileSize(-1);
  SaveForm();
  league.TeamTable[0].SetField(TeamFieldNumber::Pinfall, "90001");
  ExpectFile(LeagueTeamFile, league.TeamTable);
}

// Yellow on cyan hardly reads, and black would be the item's own colour.
TEST_F(TeamForm, TheMenusHotLettersStandOutInSixteenColoursAndIn256) {
  for (const std::string terminal : {"xterm", "xterm-256color"}) {
    Open({"/F:TEST"}, {.environment = {{"TERM", terminal}}})
        .Type("T{F10}{Right}")
        .Expect("Global Date Change")
        .ExpectColours({4, 17}, On(Colour::Blue, Colour::Cyan))
        .ExpectColours({4, 18}, On(Colour::Black, Colour::Cyan));
  }
}

TEST_F(TeamForm, ChangesADateThroughoutTheWeeklyFileOrNotAtAll) {
  OpenTeams().LimitFileSize(60).Type("{F10}{Right}G");
  // No record has this date, so the full disk is not even tried.
  TypeDate({5, 65}, "01062026");
  TypeDate({6, 65}, "01072026").ExpectGone("Old Date").Type("G");
  TypeDate({5, 65}, "01052026");
  TypeDate({6, 65}, "01072026").Expect("!!  Disk Error");
  ExpectFile(TeamYearlyStatsFile, team_weeks);
}

TEST_F(TeamForm, SearchesAndGoesToANumber) {
  OpenTeams()
      .Type("{Down}{F10}T")
      .Answer("Search for:", "L{Enter}{PgDn}")
      .ExpectAt({10, 43}, "Owls")
      .ExpectCursor({10, 47})
      .Type("{PgDn}{F2}{Esc}D{Enter}")
      .ExpectBells(1);
  Dismiss("!! No Matches Found !!")
      .Type("G4{Enter}G3-{Enter}G")
      .ExpectAt({4, 20}, "Go to Record:   ")
      .Expect("2 of   3")
      .Type("3{Enter}")
      .Expect("3 of   3")
      .Click({1, 20})
      .Expect("Show Team Stats")
      .Click({22, 5})
      .ExpectCursor({10, 43});
}

TEST_F(TeamForm, LendsTheTerminalToTheCommandInterpreter) {
  scratch.WriteScript("interpreter", "echo At the prompt; read line");
  Open({"/F:TEST"}, {.environment = {{"COMSPEC", scratch.Path("interpreter")}}})
      .Type("Täx{Alt-F1}")
      .Answer("At the prompt", "{Enter}")
      .ExpectAt({10, 43}, "Eaglesx ")
      .ExpectBells(1);
}

TEST_F(BowlerForm, StoresEachFieldByItsRule) {
  OpenBowlers()
      .ExpectAt({6, 22}, "│ Bowler Information  │   1 of   6  │")
      .ExpectAt({7, 22}, "╞══════════════╤══════╧═════════════╡")
      .ExpectAt({16, 22}, "│  Average     │   156.5            │")
      .Type("{PgUp}de Wit{Down}{Down}xf{Down}{Down}{Ctrl-End}{Down}{Backspace}y")
      .Click({16, 23})
      .Type("{Home}1.5.5")
      .ExpectBells(2);
  SaveForm();
  league.BowlerRecords[5] = Bowler({"De Wit", "~", "F", "1", "~", "Y", "0", "0", "1.55"});
  ExpectFile(LeagueBowlerFile, league.BowlerRecords);
}

TEST_F(BowlerForm, CountsACapitalPutInByPassingThroughAsAChange) {
  league.BowlerRecords[0].SetField(BowlerFieldNumber::LastName, "lee");
  OpenBowlers().Type("{F2}").Answer("Update Yearly Stats", "N").Expect("?? Save Changes ??");
}

TEST_F(BowlerForm, OffersARenameMadeInASearchToTheWeeklyFile) {
  OpenBowlers()
      .Type("{F10}Tgle{Enter}")
      .Click({25, 60})
      .ExpectAt({8, 41}, "Ash")
      .Click({11, 30})
      .Type("{Backspace}4{Down}{Esc}")
      .Answer("?? Update Yearly Stats ??", "Y")
      .Answer("Go to Number", "{Esc}");
  SaveForm();
  bowler_weeks[1].SetField(BowlerWeekField::Division, "4");
  ExpectFile(BowlerYearlyStatsFile, bowler_weeks);
}

TEST_F(BowlerForm, KeepsANamesakesWeeksApartAndRefusesItsDivision) {
  league.BowlerRecords[2] = Bowler({"Lee", "Ann", "F", "2", "Owls"});
  bowler_weeks.push_back(
      BowlerWeek({"01-12-2026", "Lee", "Ann", "F", "2", "3", "3", "100", "100", "100", "", "300"}));
  OpenBowlers().Type("{Down}{Down}{Down}{Ctrl-End}2{Enter}");
  Dismiss("!! Bowler Name Already Used !!")
      .ExpectAt({11, 41}, "1 ")
      .Type("{Up}{Up}{Ctrl-End}Anne{PgDn}")
      .Answer("?? Update Yearly Stats ??", "Y")
      .Expect("2 of   6")
      .Type("{Up}{Ctrl-End}{PgDn}")
      .Expect("3 of   6");
  SaveForm();
  league.BowlerRecords[0].SetField(BowlerFieldNumber::FirstName, "Anne");
  league.BowlerRecords[1].SetField(BowlerFieldNumber::LastName, "~");
  ExpectFile(LeagueBowlerFile, league.BowlerRecords);
  for (const int week : {0, 2}) bowler_weeks[week].SetField(BowlerWeekField::FirstName, "Anne");
  ExpectFile(BowlerYearlyStatsFile, bowler_weeks);
}

TEST_F(BowlerForm, SortsWholeRecordsWithTheEditInProgress) {
  OpenBowlers().Type("{PgDn}{Up}9{Alt-S}").ExpectAt({8, 41}, "Ash").Expect("1 of   6");
  SaveForm();
  auto& slots = league.BowlerRecords;
  slots[1].SetField(BowlerFieldNumber::UserField, "09");
  ExpectFile<BowlerRecord>(LeagueBowlerFile,
                           {slots[3], slots[0], slots[1], slots[2], slots[4], slots[5]});
}

}  // namespace
}  // namespace pins::test
