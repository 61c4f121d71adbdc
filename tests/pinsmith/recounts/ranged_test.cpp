/*
 * Checks the statistics recounted for a range of dates, from the command in the team or bowler
 * editor to the report, the stored record or the message on the screen. Ask enters a range of one
 * day and answers the output menu, where P prints, F names a file, A stores and {Esc} does without
 * a report. A test must have the right editor or weeks list open before it calls Ask, since the
 * command keys go to the screen that is showing.
 */
#include <filesystem>

#include "tests/pinsmith/pinsmith.h"

namespace pins::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class RangedStatistics : public PinsmithTest {
 protected:
  // Types the command, asks for 5 January alone and gives the output menu these keys.
  Session& Ask(std::string_view command, std::string_view output) {
    session->Type(command);
    TypeDate({2, 67}, "01052026");
    return TypeDate({3, 67}, "01052026").Answer("Select Output", output);
  }
};

TEST_F(RangedStatistics, OfATeamAreAppendedToAFileAndStoredOnlyOnRequest) {
  OpenTeams();
  ShowWeeks();
  Ask("{Alt-R}", "T").ExpectAt({17, 43}, "1410 ");
  const std::string report = scratch.Read("TEAM.PS");
  EXPECT_THAT(report, HasSubstr(" 01-05-2026      6      6     1410       3       1410\r\n\r\n"));
  Dismiss("Calculated ranged totals.");
  // The name is typed in lower case but must reach the TEAM.PS already there. The second report
  // goes after the first, so the file holds the same text twice.
  Ask("{F10}S", "Fteam.ps{Enter}");
  Dismiss("Calculated ranged totals.");
  EXPECT_EQ(scratch.Read("TEAM.PS"), report + report);

  // After {Esc} at the output menu the form still shows the old 9000. Only the A of the second
  // round puts the recounted 1410 in its place.
  Ask("{Alt-R}", "{Esc}{F2}").Expect("Show Team Stats").ExpectAt({17, 43}, "9000").Type("S");
  Ask("{Alt-R}", "A");
  Dismiss("Calculated ranged totals.").Type("{F2}").Expect("Show Team").ExpectAt({17, 43}, "1410");
}

TEST_F(RangedStatistics, AreStillShownWhenTheReportFails) {
  scratch.WriteScript("lpstat", "echo 'system default destination: a'");
  // PATH holds the scratch folder alone, so this lp is the one that runs, and its status of 1
  // makes the print job fail.
  scratch.WriteScript("lp", "exit 1");
  Open({"/F:TEST"}, {.environment = {{"PINTALLY_PRINTER", ""}, {"PATH", scratch.Path()}}})
      .Type("T");
  ShowWeeks();
  // A failing printer, a folder that does not exist and a file name of the league itself each
  // bring an error, and the totals must still follow it.
  for (const auto& [output, error] : {std::pair("P", "Printer Error"),
                                      {"Fno\\file{Enter}", "Disk Error"},
                                      {"FTest.tsd{Enter}", "Disk Error"}}) {
    Ask("{Alt-R}", output);
    Dismiss(error);
    Dismiss("Calculated ranged totals.");
  }
  // The weeks must come through all three failures unchanged.
  ExpectFile(TeamYearlyStatsFile, team_weeks);
  scratch.Remove("TEST.CFG");
  Ask("{Alt-R}", "A").ExpectAt({11, 27}, "Config file not found");
}

TEST_F(RangedStatistics, PutABareFileNameIntoALeagueDirectoryTooLongForTheField) {
  league.LeaguePath = "twenty-three-characters/";
  Open({"/P:" + league.LeaguePath, "/F:TEST"}).Type("B");
  ShowWeeks();
  // Column 23 is where the field starts, so the field opens empty instead of with a part of the
  // directory. The bare name must go into the league's folder all the same.
  Ask("{Alt-R}", "F")
      .ExpectCursor({14, 23})
      .Type("ANN.TXT{Enter}")
      .Expect("Calculated information");
  EXPECT_THAT(scratch.Read(league.LeaguePath + "ANN.TXT"), HasSubstr("Bowler  : Ann Lee"));
}

TEST_F(RangedStatistics, GoIntoAFolderNamedWithABlankAnUnderscoreOrALetterAndAColon) {
  // The folder "x" is there to catch a mistake: if "c:" were dropped as a drive, the report for
  // "c:x" would land in it without an error.
  for (const char* folder : {"my reports_1", "c:x", "x"}) {
    std::filesystem::create_directory(scratch.Path(folder));
  }
  for (const std::string folder : {"my reports_1", "c:x"}) {
    OpenBowlers();
    ShowWeeks();
    Ask("{Alt-R}", "F" + folder + "/RANGE.TXT").ExpectAt({14, 23}, folder + "\\RANGE.TXT ");
    session->ExpectBells(0).Type("{Enter}").Expect("Calculated information");
    EXPECT_THAT(scratch.Read(folder + "/RANGE.TXT"), HasSubstr("Bowler  : Ann Lee"));
  }
  EXPECT_FALSE(scratch.Has("x/RANGE.TXT"));
}

TEST_F(RangedStatistics, OfAllBowlersAreOnePrintJob) {
  scratch.WriteScript("lpstat", "echo 'system default destination: a'");
  // Each run adds a line to "jobs", which counts the print jobs, and "job" keeps the text of the
  // last. The full path of cat is needed because PATH holds only the scratch folder.
  scratch.WriteScript("lp", "/bin/cat > job; echo job >> jobs");
  Open({"/F:TEST"}, {.environment = {{"PINTALLY_PRINTER", ""}, {"PATH", scratch.Path()}}})
      .Type("B");
  Ask("{F10}{Right}D", "P");
  Dismiss("Calculated information for range");
  LeaveMenus().Type("{F2}").Expect("Main Menu");
  EXPECT_EQ(scratch.Read("jobs"), "job\n");
  EXPECT_THAT(scratch.Read("job"), testing::ContainsRegex("Ann Lee.*Bo Small.*John Ash"));
  // A "~" would come from an empty slot, and those are not to be printed.
  EXPECT_THAT(scratch.Read("job"), Not(HasSubstr("~")));
}

TEST_F(RangedStatistics, OfAllBowlersAreShownOneByOneOrStored) {
  // The "$" marks an erased week, so its 300 pins must not reach Ann's totals. The week renamed to
  // "LEE" below still counts, as case does not matter here.
  bowler_weeks.push_back(BowlerWeek({"01-05-2026", "$ee", "Ann", "F", "1", "3", "1", "300"}));
  bowler_weeks[0].SetField(BowlerWeekField::LastName, "LEE");
  OpenBowlers();
  Ask("{F10}{Right}D", "{Esc}");
  for (const char* name : {"Lee", "Small", "Ash"}) {
    session->Expect("Calculated information").ExpectAt({8, 41}, name).Type(" ");
  }
  session->ExpectGone("Calculated information").ExpectAt({15, 41}, "4695");
  // The menu is still open from the first round, so D alone repeats the command.
  Ask("D", "A");
  Dismiss("Calculated information");
  LeaveMenus();
  SaveForm();
  // Ann's three strings make 330 pins, an average of 110. Bo has no week in the range and gets
  // zeros, and the empty slots stay as they were.
  ExpectFile<BowlerRecord>(
      LeagueBowlerFile,
      {Bowler({"Lee", "Ann", "F", "1", "Eagles", "N", "3", "330", "110.0000000000", "330", "120"}),
       Bowler({"Small", "Bo", "M", "1", "Owls", "N", "0", "0", "0.0000000000"}), Bowler({}),
       Bowler({"Ash", "John", "M", "2", "Eagles", "Y", "1", "200", "200.0000000000", "200", "200"}),
       Bowler({}), Bowler({})});
}

}  // namespace
}  // namespace pins::test
