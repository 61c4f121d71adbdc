/*
 * Drives the team and bowler forms of the real program and compares its screen and league files
 * with what the keys should give. A test changes the fixture's league or weeks first, because
 * opening a form writes them out and starts the program. Afterwards it makes the same edits to
 * those records, which then serve as the expected files, byte for byte.
 */
#include <filesystem>

#include "tests/pinsmith/pinsmith.h"

namespace pins::test {
namespace {

using TeamForm = PinsmithTest;
using BowlerForm = PinsmithTest;

struct Refusal {
  int row;
  std::string_view typed, ending;
};

// Each text, typed into the field of the first record on its row and ended as given, is refused
// with the tone and stays until Esc puts back what the field held. The last is ended by a click on
// the first field. Then the form is left.
template <typename Record>
void ExpectRefused(Session& session, const Record& record, Position first_value,
                   std::span<const Refusal> refusals, std::string_view clicked) {
  // Tones are counted over the whole session, so the expected total grows by one with each
  // refusal.
  int bells = 0;
  for (const auto& [row, typed, ending] : refusals) {
    // Fields follow each other row by row in record order: with the first value on row 10, row 14
    // is field 4.
    const auto field = FieldAt<typename Record::Field>(row - first_value.row);
    session.Click({row, 30})
        .Type("{Ctrl-End}" + std::string(typed) + std::string(ending))
        .ExpectBells(++bells)
        .ExpectAt({row, first_value.column}, std::string(typed) + " ")
        .Type("{Esc}")
        .ExpectAt({row, first_value.column}, record.GetField(field));
  }
  // The cursor still stands in the last field refused. F2 must then reach the main menu with no
  // save question, which shows that no refused value got into the record.
  session.Type("{Ctrl-End}" + std::string(clicked))
      .Click({first_value.row, 30})
      .ExpectBells(++bells)
      .Type("{Esc}{F2}")
      .Expect("Main Menu");
}

// Slots and fields both wrap: PgUp from team 1 shows empty slot 3, and Up from the name goes to
// the pinfall, with the cursor behind 9000 at 43 + 4 = 47.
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
  // The point is turned away with the one tone, so pinfall 0 becomes 07. PgUp returns to the
  // Eagles before Alt-C, which clears just the team shown: the Owls keep their 07.
  OpenTeams()
      .Type("{PgDn}{Enter}{Ctrl-End}{Down}{Home}-12{Ctrl-PgDn}.7{PgUp}{Alt-C}")
      .Answer("?? Clear Standings ??", "Y")
      .ExpectBells(1);
  SaveForm();
  ExpectFile<TeamRecord>(LeagueTeamFile,
                         {Team({"Eagles", "1", "+5"}),
                          Team({"Owls", "2", "-12", "0", "0", "0", "0", "07"}), Team({})});
}

// A refused value keeps its field open, however the field ends, until Esc puts the old one back.
TEST_F(TeamForm, RefusesWhatPintallyRefusesAndStoresNothing) {
  const Refusal refusals[] = {
      {11, "0", "{Enter}"},       {11, "-", "{Tab}"}, {12, "100", "{Down}"},
      {12, "5-", "{PgDn}"},       {12, "+", "{F2}"},  {13, "-", "{F10}"},
      {14, "1-2", "{Up}"},        {15, "-4", "{F1}"}, {16, "--", "{Alt-C}"},
      {17, "9-0", "{Ctrl-PgUp}"}, {17, "-", "{F4}"},
  };
  // What a field holds already can be passed over.
  league.TeamTable[0].SetField(TeamFieldNumber::PointsLost, "-6");
  OpenTeams();
  ExpectRefused(*session, league.TeamTable[0], {10, 43}, refusals, "-");
  ExpectFile(LeagueTeamFile, league.TeamTable);
}

TEST_F(TeamForm, TakesEveryValueThatPintallyTakes) {
  // PgDn keeps the cursor in the same field of the next team, so the last 99 goes into team 3's
  // handicap.
  OpenTeams()
      .Type("{Down}{Ctrl-End}9{Down}{Ctrl-End}-99{Down}{Ctrl-End}0{Down}{Down}{Down}")
      .Type("{Ctrl-End}99999{PgDn}")
      .Click({12, 30})
      .Type("{Ctrl-End}+99{PgDn}{Ctrl-End}99")
      .ExpectBells(0);
  SaveForm();
  league.TeamTable[0] = Team({"Eagles", "9", "-99", "0", "6", "400", "99999", "9000"});
  league.TeamTable[1].SetField(TeamFieldNumber::Handicap, "+99");
  league.TeamTable[2].SetField(TeamFieldNumber::Handicap, "99");
  ExpectFile(LeagueTeamFile, league.TeamTable);
}

TEST_F(TeamForm, CarriesARenameIntoTheOtherFilesEvenWhenItIsNotSaved) {
  // The rename rewrites this record and must carry such bytes through unchanged, even 0x1A, which
  // marks the end of a text file under DOS.
  league.BowlerRecords[0] =
      BowlerRecord(std::string(league.BowlerRecords[0].Bytes()).replace(90, 3, "\x01\xff\x1a"));
  // A rename goes into the other files as soon as its questions are answered. The N to saving
  // leaves only the team file as it was.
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
  // OWLS clashes with Owls though the case differs. Emptying a name raises no update question: the
  // slot is stored as ~, and the other files go on naming the Owls.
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

// A team's rename goes into the bowler file at once, so the team form needs that file as the
// bowler form does: without it, or with a folder in its place, neither opens, and a rename typed
// ahead changes nothing.
TEST_F(TeamForm, OpensOnlyOnABowlerFileAsTheBowlerFormDoes) {
  for (const bool folder : {false, true}) {
    for (const std::string_view keys : {"B", "T!{PgDn}YY{F2}Y"}) {
      SCOPED_TRACE(std::string(keys) + (folder ? " on a folder" : ""));
      WriteFiles();
      scratch.Remove("TEST.BDA");
      if (folder) std::filesystem::create_directory(scratch.Path("TEST.BDA"));
      const auto before = scratch.Snapshot();
      // Open would write TEST.BDA again, so the test calls Start.
      Start().Answer("Main Menu", keys).ExpectExit(1);
      session->ExpectAt({1, 1}, "Error:  Couldn't find TEST.BDA  |  Number: 1");
      EXPECT_EQ(scratch.Snapshot(), before);
      // A folder left here would block the bowler file that WriteFiles writes on the next pass.
      scratch.Remove("TEST.BDA");
    }
  }
}

// The bowler file may go while the form is open, as when another program removes it.
TEST_F(TeamForm, TellsOfARenameThatCannotReachTheBowlerFileAndSkipsAMissingWeeklyFile) {
  OpenTeams();
  scratch.MakeReadOnly("TEST.BDA");
  scratch.Remove("TEST.TSD");
  // With the weekly file gone, no question about yearly stats follows. The failed update does not
  // undo the new name, and the form still moves on to team 2.
  session->Type("!2{PgDn}").Answer("Update Bowler Data", "Y");
  Dismiss("!!  Disk Error  --  ENTER to Continue  !!").Expect("2 of   3");
  scratch.Remove("TEST.BDA");
  session->Type("3{PgDn}").Answer("Update Bowler Data", "Y");
  Dismiss("!!  Disk Error  --  ENTER to Continue  !!").Expect("3 of   3");
  SaveForm();
  league.TeamTable[0].SetField(TeamFieldNumber::Name, "Eagles2");
  league.TeamTable[1].SetField(TeamFieldNumber::Name, "Owls3");
  ExpectFile(LeagueTeamFile, league.TeamTable);
  EXPECT_FALSE(scratch.Has("TEST.BDA"));
  EXPECT_FALSE(scratch.Has("TEST.TSD"));
}

TEST_F(TeamForm, KeepsTheChangesWhenTheFileCannotBeSavedAndSavesThemOnTheRetry) {
  // Up wraps to the pinfall, where 9000 becomes 90001. The 50 bytes are too few for the team file,
  // and the failed save must leave the old one whole.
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
    // TERM is set when the program starts, so each terminal needs a fresh one. Column 17 is the
    // hot G, column 18 an ordinary letter.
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
  // Two records have this date, so the file must be written now. When that fails, neither may be
  // redated.
  TypeDate({5, 65}, "01052026");
  TypeDate({6, 65}, "01072026").Expect("!!  Disk Error");
  ExpectFile(TeamYearlyStatsFile, team_weeks);

  // Without the file there is nothing to change, and nothing to tell.
  Dismiss("!!  Disk Error  --  ENTER to Continue  !!");
  scratch.Remove("TEST.TSD");
  session->Type("G");
  TypeDate({5, 65}, "01052026");
  TypeDate({6, 65}, "01072026").ExpectGone("Old Date");
  EXPECT_FALSE(scratch.Has("TEST.TSD"));
}

TEST_F(TeamForm, SearchesAndGoesToANumber) {
  // The search looks inside names and ignores case: L finds Eagles, then Owls. Record 4 is beyond
  // the three slots and 3- is no number, so the form stays on team 2.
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
  // The script takes the place of the command interpreter named by COMSPEC and waits for Enter.
  // The form must come back with the unsaved x; the one tone is for the ä.
  Open({"/F:TEST"}, {.environment = {{"COMSPEC", scratch.Path("interpreter")}}})
      .Type("Täx{Alt-F1}")
      .Answer("At the prompt", "{Enter}")
      .ExpectAt({10, 43}, "Eaglesx ")
      .ExpectBells(1);
}

TEST_F(BowlerForm, StoresEachFieldByItsRule) {
  // Slot 6 is empty. The x is no valid sex and the second point no part of a number, which makes
  // the two tones. The untouched first name and the emptied team are stored as ~.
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

TEST_F(BowlerForm, RefusesWhatPintallyRefusesAndStoresNothing) {
  const Refusal refusals[] = {
      {11, "0", "{Enter}"},      {11, "-", "{Tab}"},     {14, "-", "{Up}"},
      {15, "1-", "{Down}"},      {16, "1544", "{PgUp}"}, {16, "300.1", "{PgDn}"},
      {16, "-5", "{F1}"},        {16, ".", "{Enter}"},   {17, "901", "{F2}"},
      {18, "301", "{F10}"},      {19, "101", "{Alt-S}"}, {20, "-", "{F4}"},
      {20, "1-", "{Ctrl-PgDn}"},
  };
  // This is above the limit of 100, but an unchanged value can be left; 101 typed over it is
  // refused.
  league.BowlerRecords[0].SetField(BowlerFieldNumber::HighNoMark, "120");
  OpenBowlers();
  ExpectRefused(*session, league.BowlerRecords[0], {8, 41}, refusals, "4-5");
  ExpectFile(LeagueBowlerFile, league.BowlerRecords);
}

// The league's own maxima, as its options give them.
TEST_F(BowlerForm, TakesEveryValueThatPintallyTakes) {
  league.ConfigLines.Set(Option::MaximumStringScore, "450");
  league.ConfigLines.Set(Option::MaximumHighNoMark, "150");
  // Working up from the last field, the keys enter the limits themselves. The division is part of
  // what identifies a bowler, so the new 9 brings up the rename question.
  OpenBowlers()
      .Click({11, 30})
      .Type("{Ctrl-End}9{Ctrl-PgDn}{Ctrl-End}0{Up}{Ctrl-End}150{Up}{Ctrl-End}450{Up}")
      .Type("{Ctrl-End}999{Up}{Ctrl-End}450.{Up}{Ctrl-End}0{Up}{Ctrl-End}0{PgDn}")
      .Answer("?? Update Yearly Stats ??", "N")
      .Click({16, 30})
      .Type("{Ctrl-End}.5")
      .ExpectBells(0);
  SaveForm();
  league.BowlerRecords[0] =
      Bowler({"Lee", "Ann", "F", "9", "Eagles", "N", "0", "0", "450.", "999", "450", "150", "0"});
  league.BowlerRecords[1].SetField(BowlerFieldNumber::Average, ".5");
  ExpectFile(LeagueBowlerFile, league.BowlerRecords);
}

TEST_F(BowlerForm, CountsACapitalPutInByPassingThroughAsAChange) {
  league.BowlerRecords[0].SetField(BowlerFieldNumber::LastName, "lee");
  // Leaving the field with F2 makes lee into Lee, which is enough to raise the rename and save
  // questions though nothing was typed.
  OpenBowlers().Type("{F2}").Answer("Update Yearly Stats", "N").Expect("?? Save Changes ??");
}

TEST_F(BowlerForm, OffersARenameMadeInASearchToTheWeeklyFile) {
  // Searching the teams for gle finds slots 0 and 3. The new division is a rename, offered when
  // Esc ends the search.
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
  // Division 2 would make the first bowler the same as the third, so 1 comes back. The later
  // rename changes weeks 0 and 2 but not week 3, which belongs to the namesake in division 2.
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
  // The 9 turns 0 into 09 in the last field of slot 1 and travels with the record to third place.
  // Empty slots sort behind the names and keep their order.
  OpenBowlers().Type("{PgDn}{Up}9{Alt-S}").ExpectAt({8, 41}, "Ash").Expect("1 of   6");
  SaveForm();
  auto& slots = league.BowlerRecords;
  slots[1].SetField(BowlerFieldNumber::UserField, "09");
  ExpectFile<BowlerRecord>(LeagueBowlerFile,
                           {slots[3], slots[0], slots[1], slots[2], slots[4], slots[5]});
}

}  // namespace
}  // namespace pins::test
