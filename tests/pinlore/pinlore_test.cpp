/*
 * Runs the whole pinlore program in a terminal session against league files in a scratch
 * directory, and checks the screens, the exit code and the files it leaves. Each test writes its
 * files, opens the program, types through the menus and then reads the results. In most key
 * strings the first digit picks the kind of sheet, the second the output (1 printer, 2 file, 3
 * screen) and the third the scope, so "212" prints the sheets of all teams. A finished sheet file
 * is read after Leave has seen the program exit.
 */
#include <filesystem>

#include "tests/support/pintally.h"

namespace pins::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Part of the prompt shown before a run starts. The tests answer it with a blank, which counts as
// "any other" key.
constexpr std::string_view kReady = "'Esc' to Abort, any other to Print";

class Pinlore : public PintallyTest {
 protected:
  Pinlore() { program = "pinlore"; }

  // One week for one bowler and one team. The sums agree with the strings, 180 + 170 + 175 = 525,
  // and tests look for figures derived from them, such as the team series 410 + 388 = 798.
  Session& OpenSeason(Setting setting = {}) {
    scratch.Write("TEST.BSD", BowlerWeek({"09-01-2026", "Lee", "Ann", "F", "1", "3", "3", "180",
                                          "170", "175", "", "525"})
                                  .Bytes());
    scratch.Write(
        "TEST.TSD",
        TeamWeek({"09-01-2026", "Owls", "2", "2", "0", "", "", "2", "410", "388"}).Bytes());
    return Open({"/F:TEST"}, std::move(setting));
  }

  // Works from the main menu. Waiting for exit code 0 means that the program has ended before a
  // test reads its files.
  Session& Leave() {
    return session->Answer("MAIN MENU", "{Esc}")
        .Answer("EXIT MENU", "3")
        .Answer("ARE YOU SURE? (Y/N):", "y{Enter}")
        .ExpectExit(0);
  }
};

TEST_F(Pinlore, AsksAgainForALeagueThatIsNotThereAndChangesNoFile) {
  league.ConfigLines.Set(Option::PrintLastNameFirst, "N");
  WriteLeague(scratch, league);
  // Taken after the league is written and before the program starts, so any file created or
  // changed by the session shows up as a difference.
  const auto before = scratch.Snapshot();
  Start({"/F:NONE"}).Answer("No SUCH LEAGUE! Press 'Enter'", "{Enter}");
  session->Answer("'Enter' to Start", "{F1}").Answer("WELCOME TO PINLORE", "{Esc}{Enter}");
  // The lower-case name finds the TEST files, so the case of a typed league name does not matter.
  session->Answer("League Name or 'Enter':", "test{Enter}")
      .ExpectAt({1, 30}, "Pinlore Version 3.2");
  session->Type("{F2}").Answer("Smith, John", "{Enter}");
  session->Type("1").Answer("TEST BOWLER STATS MISSING! Press 'Enter'", "{Enter}");
  session->Type("2").Answer("TEST TEAM STATS MISSING! Press 'Enter'", "{Enter}");
  session->Type("4").Answer("TEST BOWLER STATS MISSING! Press 'Enter'", "{Enter}");
  session->Type("53").Answer("ARE YOU SURE? (Y/N):", "y{Esc}{Esc}");
  Leave().Expect("Pinlore Version 3.2");
  EXPECT_EQ(scratch.Snapshot(), before);
}

TEST_F(Pinlore, EndsAtALeagueFileThatIsCutShort) {
  for (const auto& [file, message] : {std::pair("TEST.LDA", "Error in Team Data! Press 'Enter'"),
                                      {"TEST.BDA", "Error in Bowler Data! Press 'Enter'"},
                                      {"TEST.CFG", "Error in Config Data! - Press 'Enter'"}}) {
    // Rewrites the whole league in each round, which repairs the file cut in the round before.
    // Only one file is short at a time, and each message can be tied to its file.
    WriteLeague(scratch, league);
    scratch.Write(file, "short");
    Start().Answer(message, "{Enter}").ExpectExit(1);
  }
}

TEST_F(Pinlore, FindsABowlerAndAddsTheSheetToAFile) {
  scratch.Write("ANN.BSM", "earlier\r\n");
  // A last name alone is refused, and the full name is accepted in either order and in any case:
  // "Lee Ann" and "ann lee" both find the bowler.
  OpenSeason().Type("121").Answer("Bowler Name:", "{Enter}Lee{Enter}");
  session->Answer("NEED FIRST/LAST NAME - Press 'Enter'", "{Enter}Lee Ann{Enter}");
  session->Answer("BOWLER NAME MENU", "{Enter}ann lee{Enter}").Answer(kReady, " ");
  // Answering "n" leads back to the name prompt and leaves the file alone. Answering "y" to the
  // same name appends, so "earlier" must still stand first.
  session->Answer("Sheet Name:", "ann{Enter}").Answer("SHEET EXISTS!", "n{Enter}");
  session->Answer("Sheet Name:", "ann{Enter}y{Enter}").Answer("OUTPUT MENU", "{Esc}");
  Leave();
  EXPECT_THAT(scratch.Read("ANN.BSM"),
              AllOf(StartsWith("earlier\r\n"), HasSubstr("Bowler: Lee, Ann\r\nTeam:   Eagles"),
                    Not(HasSubstr("Smith")), EndsWith("FINAL AVG.    175.0\r\n\r\n")));
}

TEST_F(Pinlore, ThePrinterGetsAFormFeedAfterEachSheetAndAfterTheRun) {
  // A run of sheets yields one form feed for each sheet and one more at the end: a single team
  // gives 1 + 1 = 2, both teams give 3. The recap gives just one.
  const struct {
    std::string keys;
    int form_feeds;
  } runs[] = {{"112eagles{Enter}", 3},
              {"113", 4},
              {"211~{Enter}owls{Enter}", 2},
              {"212", 3},
              {"41209-01-2026{Enter}", 1}};
  OpenSeason();
  for (const auto& [keys, form_feeds] : runs) {
    // Emptied before each run, so that the count covers that run alone.
    scratch.Write("printer", "");
    session->Type(keys).Answer(kReady, " ").Answer("OUTPUT MENU", "{Esc}").Expect("MAIN MENU");
    EXPECT_EQ(std::ranges::count(scratch.Read("printer"), '\f'), form_feeds) << keys;
  }
}

TEST_F(Pinlore, ShowsATeamSheetAndARecapOnTheScreen) {
  OpenSeason().Type("231owls{Enter}").Answer(kReady, " ").Expect(" High Series: 798");
  session->Answer("Team Stats Completed. Press 'Enter' to Continue.", "{Enter}");
  // The stray slash in the date rings the bell once and is not taken, which leaves 09-01-2026.
  session->Answer("OUTPUT MENU", "{Esc}431")
      .Answer("Date of Recap (MM-DD-YYYY):", "09/-01-2026{Enter}");
  session->ExpectBells(1).Answer("Bowler Name:", "Ann Lee{Enter} ").Expect("175.0  156.500   61");
  session->Answer("Bowler Recap Completed.", "{Enter}").Expect("OUTPUT MENU");
}

TEST_F(Pinlore, ReportsARunThatFails) {
  OpenSeason({.environment = {{"PINTALLY_PRINTER", "/no/such/printer"}}}).Type("212 ");
  session->Answer("ERROR 68:PINTEAMS:. Press 'Enter'", "{Enter}").Expect("OUTPUT MENU");
  // The limit is set while the program runs, so the sheet file can be opened but not written in
  // full.
  session->LimitFileSize(100).Type("22 all{Enter}").Answer("ERROR 61:PINTEAMS:", "{Enter}");
  // A directory with the name of the sheet file makes opening that file fail, which gives another
  // error number than a failed write.
  std::filesystem::create_directory(scratch.Path("ALL.BSM"));
  session->Answer("MAIN MENU", "123 all{Enter}").Answer("ERROR 70:PINMEMBR:", "{Enter}");
  session->Answer("MAIN MENU", "432{Enter}").Expect(kReady);
  // Removed while the program waits at the prompt, after the menu has accepted the recap. The run
  // itself therefore meets the missing file.
  scratch.Remove("TEST.BSD");
  session->Type(" ").Answer("ERROR 53:PINWEEKS:", "{Enter}{Enter}").Expect("MAIN MENU");
}

TEST_F(Pinlore, SchedulesEachDivisionUnlessTheyMeet) {
  // Divisions 1 and 2 hold one team each and have nobody to play. Division 3 has Owls and Crows;
  // the "~" slot is not a team and gets no number in the legend.
  league = MakeLeague({Team({"Eagles", "1"}), Team({"Owls", "3"}), Team({"~", "3"}),
                       Team({"Hawks", "2"}), Team({"Crows", "3"})},
                      1, {});
  league.ConfigLines.Set(Option::TeamDivisions, "3");
  Open().Type("321").Answer("How many sections?", "2{Enter}");
  session->Answer("Sorry, No Schedule Available for Division 1. Press 'ENTER'", "{Enter}");
  session->Answer("Available for Division 2.", "{Enter}");
  session->Answer("Starting Lane Number for Division 3:", "5{Enter}")
      .Answer("SCHEDULE NAME:", "fall{Enter}");
  Leave();
  EXPECT_THAT(scratch.Read("FALL.SCH"),
              AllOf(HasSubstr(Today()), HasSubstr("Division: 3"), HasSubstr(" Date    5-6"),
                    HasSubstr("Week 2"), Not(HasSubstr("Week 3")),
                    EndsWith("  1 - Owls\r\n  2 - Crows\r\n")));

  // Once divisions may meet, the four real teams share one schedule, so there is one lane question
  // without a division and Crows becomes number 4.
  league.ConfigLines.Set(Option::AllowInterdivisionPlay, "Y");
  Open().Type("3321{Enter}").Answer("Starting Lane Number:", "1{Enter}").Expect("  4 - Crows");
  session->Answer("Schedule Completed. Press 'Enter' to Continue.", "{Enter}").Expect("MAIN MENU");
}

TEST_F(Pinlore, SchedulesADivisionThatTheOptionsDoNotCount) {
  league = MakeLeague(
      {Team({"Eagles", "1"}), Team({"Owls", "2"}), Team({"Hawks", "1"}), Team({"Crows", "2"})}, 1,
      {});
  Open().Type("321").Answer("How many sections?", "1{Enter}");
  session->Answer("Starting Lane Number for Division 1:", "1{Enter}")
      .Answer("SCHEDULE NAME:", "fall{Enter}");
  // Same file name as for division 1, so the second schedule is appended and the file ends with
  // the legend of division 2.
  session->Answer("Starting Lane Number for Division 2:", "3{Enter}")
      .Answer("SCHEDULE NAME:", "fall{Enter}")
      .Answer("SHEET EXISTS! OK to APPEND it? (Y/N):", "y{Enter}");
  Leave();
  // Joins the division line to its lane heading as one run of lines, so lanes printed under the
  // wrong division do not match.
  const auto division = [](std::string_view number, std::string_view lanes) {
    return HasSubstr(JoinLines({"Division: " + std::string(number), "", "", Blanks(37) + "LANE", "",
                                " Date    " + std::string(lanes)}));
  };
  EXPECT_THAT(scratch.Read("FALL.SCH"),
              AllOf(division("1", "1-2   "), HasSubstr(JoinLines({"  1 - Eagles", "  2 - Hawks"})),
                    division("2", "3-4   "), EndsWith(JoinLines({"  1 - Owls", "  2 - Crows"}))));
}

TEST_F(Pinlore, AScheduleNeedsAWholeTableAndAName) {
  // The table claims three weeks but holds pairings for two. Four weeks are refused at once, while
  // three are accepted and fail during printing.
  scratch.Write("TEAM2.DAT", "3\r\n1-2,2-1\r\n");
  Open().Type("3214{Enter}").Answer("Too many SECTIONS requested! Press 'Enter'", "{Enter}");
  session->Type("3224{Enter}").Answer("Too many WEEKS requested! Press 'Enter'", "{Enter}");
  // Escape at the name prompt gives up the schedule before a file is made.
  session->Type("3222{Enter}1{Enter}").Answer("SCHEDULE NAME:", "half{Esc}");
  // The slash and the backslash are refused with a bell each, and the trailing blanks are dropped,
  // so the file is CUT 3.SCH. What was printed before the pairings ran out stays in it.
  session->Type("3223{Enter}1{Enter}c/u\\t 3  {Enter}")
      .Answer("Schedule File Error! Press 'Enter'", "{Enter}")
      .ExpectBells(2);
  EXPECT_FALSE(scratch.Has("HALF.SCH"));
  EXPECT_THAT(scratch.Read("CUT 3.SCH"), EndsWith("Week 2   2-1   \r\n\r\nWeek 3   "));

  scratch.Write("TEAM2.DAT", "");
  session->Answer("MAIN MENU", "3221{Enter}").Expect("ERROR 62:PINLORE:");
}

}  // namespace
}  // namespace pins::test
