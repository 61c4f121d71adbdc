/*
 * Runs the built program in a terminal session and checks what it shows, the status it ends with
 * and the files it leaves. A test usually lays out a league in the scratch folder, starts the
 * program through Start or Open, and then pairs a text on the screen with the keys to give it.
 * Start alone suits tests that set up or damage the folder themselves, while Open brings its
 * league along. The scratch folder outlives a session, so many tests compare snapshots of it or
 * start the program again on what the last run left.
 */
#include <csignal>
#include <filesystem>

#include "tests/pinsmith/pinsmith.h"

namespace pins::test {
namespace {

using Pinsmith = PinsmithTest;
using testing::HasSubstr;
using testing::Not;

// Lies in the scratch folder while the program runs and must be gone once it has ended, however it
// ended.
constexpr std::string_view kPageFile = "$$$help$$$.pdt";
// The terminal's mode in which Alt sends ESC before its key, which it was not in before.
constexpr int kAltSendsEscape = 1039;

TEST_F(Pinsmith, PicksALeagueAndEndsOnRequest) {
  WriteFiles();
  scratch.Write("kept", "kept");
  // The page file's name is already taken by a link. The program has to replace the link and not
  // write through it, or "kept" would lose its text.
  std::filesystem::create_symlink("kept", scratch.Path(kPageFile));
  scratch.Write("other.ctl", "");
  // Eleven characters are more than the eight of a DOS name, so this league is left out: the frame
  // already closes on row 10. OTHER is listed although its extension is in lower case.
  scratch.Write("TOOLONGNAME.CTL", "");
  Start({"/F:"})
      .ExpectAt({8, 31}, "│    OTHER      │")
      .ExpectAt({9, 31}, "│    TEST       │")
      .ExpectAt({10, 31}, "└")
      .Click({9, 38})
      .ExpectAt({21, 28}, "Current League:  TEST")
      .Type("S")
      .Answer("Select League", "{Enter}")
      .Answer("Current League:  OTHER", "{Esc}")
      .Answer("?? Exit Pinsmith ??", "N")
      .ExpectGone("?? Exit");
  // The N left the program running, so its page file has to be there still.
  EXPECT_TRUE(scratch.Has(kPageFile));
  session->Type("EY").ExpectExit(0).ExpectAt({1, 1}, "Thank you for using Pinsmith!");
  EXPECT_FALSE(scratch.Has(kPageFile));
  EXPECT_EQ(scratch.Read("kept"), "kept");
}

// The help of each stays while it runs, whichever ends first, and the last to end removes it.
TEST_F(Pinsmith, TwoInOneFolderKeepTheirHelpUntilBothHaveEnded) {
  for (const bool first_ends_first : {true, false}) {
    SCOPED_TRACE(first_ends_first);
    Open();
    // Shares the scratch folder with the first session, so both depend on the one page file.
    Session other(scratch, "pinsmith", {"/F:TEST"});
    other.Answer("Press ENTER to", "{Enter}").Expect("Main Menu");
    Session& ending = first_ends_first ? *session : other;
    Session& staying = first_ends_first ? other : *session;
    ending.Type("EY").ExpectExit(0);
    EXPECT_TRUE(scratch.Has(kPageFile));
    // Opening a page after the other program has ended shows that the help can still be read, not
    // just that a file of that name exists.
    staying.Type("I").Answer("Program Information", " H").Answer("Editing a League", "{Esc}");
    staying.Expect("Main Menu").Type("EY").ExpectExit(0);
    EXPECT_FALSE(scratch.Has(kPageFile));
  }
}

TEST_F(Pinsmith, AsksForAnotherPathUntilItFindsALeague) {
  // The league lies one folder down, so the first search of the scratch folder finds nothing. The
  // folder's name has a blank and an underscore, which the path field must accept.
  scratch.Write("mon day_1/MON.CTL", "");
  Start({})
      .Answer("!! No Leagues Found,  Press ENTER !!", "{Enter}")
      .Answer("Enter New league path", "mon day_1{Enter}")
      .Answer("    MON", "{Enter}")
      .Answer("Current League:  MON", "P")
      .Answer("mon day_1\\", "x{Esc}")
      .Answer("Select League", "{Esc}")
      .ExpectExit(0)
      .ExpectAt({1, 1}, "No league selected.");

  Start({}).Answer("No Leagues", " ").Answer("Press ESC to exit PINSMITH", "{Esc}").ExpectExit(0);

  // This folder is really named "c:". It is found only if the colon is kept and the two blanks
  // typed after it are dropped.
  scratch.Write("c:/C.CTL", "");
  Start({}).Answer("No Leagues", " ").Answer("Enter New league path", "c:  {Enter}");
  session->ExpectAt({8, 31}, "│    C          │");
}

TEST_F(Pinsmith, HasTheNameTypedWhenTheLeaguesAreTooManyForTheMenu) {
  // Seventeen leagues, 10 to 26, fill rows 8 to 24 and still fit the menu. The two added after the
  // first start are too many for it, and the name has to be typed.
  for (int i = 10; i < 27; ++i) scratch.Write("LEAGUE" + std::to_string(i) + ".CTL", "");
  scratch.Write("sub/TUES.CTL", "");
  Start({}).ExpectAt({24, 36}, "LEAGUE26");
  scratch.Write("MY LG_27.CTL", "");
  scratch.Write("A.B.CTL", "");
  // Only the first eight characters of a name count, so "my lg_27more" opens my lg_27. The limit
  // leaves out the folder: in "sub/tuesxyzw" all eight of tuesxyzw remain, and no such league
  // exists. Blanks at the end are dropped. Once a league in sub is open, S looks in sub, where one
  // league fits the menu again.
  Start({})
      .Answer("Select League:", "my lg_27more{Enter}")
      .Answer("Current League:  my lg_27", "S")
      .Answer("Select League:", "a.b{Enter}")
      .Answer("Current League:  a.b", "S")
      .Answer("Select League:", "sub/tuesxyzw{Enter}")
      .Answer("sub\\tuesxyzw was not found.", "{Enter}")
      .ExpectGone("was not found")
      .Answer("Select League:", "sub/tues   {Enter}")
      .Answer("Current League:  tues", "S")
      .ExpectAt({8, 31}, "│    TUES       │");
}

TEST_F(Pinsmith, FailsOnALeagueOrAFileThatItCannotUse) {
  // The path option is given with a dash and in lower case, which must work as "/P:" does. The
  // message joins folder and name with a backslash.
  Session(scratch, "pinsmith", {"/F:NONE", "-p:dir"})
      .ExpectExit(1)
      .ExpectAt({1, 1}, "dir\\NONE was not found.")
      .ExpectAt({3, 1}, "Thank you for using Pinsmith!");

  WriteFiles();
  scratch.Remove("TEST.BDA");
  Start().Answer("Main Menu", "B").ExpectExit(1).ExpectBells(1);
  session->ExpectAt({1, 1}, "Error:  Couldn't find TEST.BDA  |  Number: 1");
  EXPECT_FALSE(scratch.Has(kPageFile));

  // An empty team file counts as damaged, and 100 records are one more than the most allowed.
  for (const auto& [count, message] :
       {std::pair(0, "TEST.LDA is damaged"), {100, "more than 99 records"}}) {
    scratch.Write("TEST.LDA", Repeat(BlankTeam().Bytes(), count));
    Start().Answer("Main Menu", "T").ExpectExit(1).Expect(message);
  }
}

TEST_F(Pinsmith, GrowsNoFileOfALeagueThatCannotGrowWhole) {
  Open();
  // Only the control file refuses to be written. The team and bowler files could grow, so the
  // snapshot shows whether they were left alone when the whole change could not be made.
  scratch.MakeReadOnly(league.File(LeagueControlFile));
  const auto before = scratch.Snapshot();
  session->Type("L").Expect("Change League Size");
  // The first field is the number of teams and the second the bowlers per team.
  session->Type("{Backspace}4{Enter}{Backspace}3{Enter}");
  Dismiss("!!  Disk Error  --  ENTER to Continue  !!").Expect("Main Menu");
  EXPECT_EQ(scratch.Snapshot(), before);
}

TEST_F(Pinsmith, ShowsTheDebugScreenAfterAFaultAndPutsTheTerminalBack) {
  // An end asked for meanwhile waits until the report is done.
  Open().Signal(SIGABRT).Expect("Undetermined error in Pinsmith!").Signal(SIGTERM).Type(" ");
  // SIGABRT is 6, so the status is 128 + 6 = 134, the number that the report prints as well. The
  // SIGTERM sent meanwhile must not change it.
  session->ExpectExit(128 + SIGABRT).Expect("Important Debug info").Expect("ExitCode   = 134");
  EXPECT_FALSE(session->terminal().OnFullScreen());
  EXPECT_TRUE(session->LineRestored());
  EXPECT_FALSE(scratch.Has(kPageFile));

  // Being told to end is no fault, on a help page too.
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGPROF, SIGPWR, SIGRTMIN + 3}) {
    SCOPED_TRACE(signal);
    Open().Type("I").Answer("Program Information", " H").Expect("Main Menu: Editing a League");
    EXPECT_TRUE(scratch.Has(kPageFile));
    session->Signal(signal).ExpectEndedBy(signal);
    EXPECT_THAT(session->terminal().Text(), Not(HasSubstr("Undetermined")));
    // Whatever was switched on in the terminal has to be off again, as it would otherwise stay on
    // for the shell that follows.
    EXPECT_FALSE(session->terminal().OnFullScreen());
    EXPECT_FALSE(session->terminal().ReportsMouse());
    EXPECT_FALSE(session->terminal().ModeSet(kAltSendsEscape));
    EXPECT_TRUE(session->LineRestored());
    EXPECT_FALSE(scratch.Has(kPageFile));
  }
}

// As `nohup` or a shell's `trap ''` leaves them.
TEST_F(Pinsmith, KeepsItsHelpPageAndTheScreenWhenSentASignalThatWasIgnoredAtTheStart) {
  Open({"/F:TEST"}, {.ignored_signals = {SIGHUP, SIGTERM}});
  session->Type("I").Answer("Program Information", " H").Expect("Main Menu: Editing a League");
  session->Signal(SIGTERM).Signal(SIGHUP).Type("{Esc}").ExpectGone("Main Menu: Editing");
  EXPECT_TRUE(scratch.Has(kPageFile));
  // Text alone could not show this: a program that left the full screen and came back would look
  // the same afterwards.
  EXPECT_EQ(session->terminal().FullScreenLeft(), 0);
  session->Type("I").Answer("Program Information", " H").Expect("Main Menu: Editing a League");
}

// As a failed copy leaves them: cut in a record, or by whole records. The team form carries a
// rename into the bowler file, so that must be whole too: renaming with the keys typed ahead.
TEST_F(Pinsmith, OpensNoEditorOnADamagedTeamOrBowlerFileAndChangesNothing) {
  // The size is the number of bytes kept. With three team slots and six bowler slots, two team
  // records and 20 bytes end inside the third, while five bowler records end evenly but one short.
  // Fourteen bytes of the control file are its name line, 13 with the line end, and the one digit
  // of the team count, so the bowlers per team are missing.
  const struct {
    std::string_view file;
    std::size_t size;
    std::string_view keys;
  } cases[] = {
      {"TEST.LDA", 2 * TeamRecord::kSize + 20, "T"},
      {"TEST.LDA", 2 * TeamRecord::kSize, "T"},
      {"TEST.BDA", 5 * BowlerRecord::kSize + 1, "B"},
      {"TEST.BDA", 5 * BowlerRecord::kSize, "B"},
      {"TEST.BDA", 5 * BowlerRecord::kSize + 60, "T!{PgDn}YY{F2}Y"},
      {"TEST.BDA", 5 * BowlerRecord::kSize, "T!{PgDn}YY{F2}Y"},
      {"TEST.CTL", 14, "L"},
      {"TEST.LDA", 2 * TeamRecord::kSize + 20, "L{Enter}{Enter}"},
      {"TEST.BDA", 5 * BowlerRecord::kSize, "L{Backspace}4{Enter}{Enter}"},
  };
  for (const auto& [file, size, keys] : cases) {
    WriteFiles();
    scratch.Write(file, scratch.Read(file).substr(0, size));
    const auto before = scratch.Snapshot();
    Start().Answer("Main Menu", keys).Expect(std::string(file) + " is damaged");
    // The size dialogue reports the damage and returns to the main menu, so the program still has
    // to be left by hand and ends with 0. The editors end it with 1.
    if (keys.starts_with("L")) {
      Dismiss(std::string(file) + " is damaged").Type("E").Answer("Exit Pinsmith", "Y");
    }
    session->ExpectExit(keys.starts_with("L") ? 0 : 1);
    EXPECT_EQ(scratch.Snapshot(), before) << file << size;
  }
}

TEST_F(Pinsmith, GrowsALeagueThatPintallyThenLoads) {
  league.LeaguePath = "a directory with a name of more than forty characters/";
  // Neither 2, which is below the present 3, nor "4-" is accepted. The help page for the number of
  // teams shows that the cursor has not moved on to the second field.
  Open({"/P:" + league.LeaguePath, "/F:TEST"})
      .Type("L")
      .ExpectAt({12, 15}, "│  Number of Teams    │    3        │   3         │")
      .Type("{Backspace}2{Enter}{Backspace}4-{Enter}")
      .ExpectBells(2)
      .Type("{F1}")
      .Answer("League Size: Number of Teams", " {Backspace}10{Enter}{F1}")
      .Answer("League Size: Bowlers per Team", " {Backspace}3{Enter}")
      .Expect("Main Menu");
  EXPECT_EQ(scratch.Read(league.File(LeagueControlFile)), "Test League\r\n10\r\n3\r\n");

  // Pintally saves as many slots as it has loaded.
  const std::string grown = BytesOf(league.BowlerRecords) + Repeat(AppendedBowler().Bytes(), 24);
  session->Type("R")
      .Answer("?? Load Current League ??", "Y")
      .Answer("MAIN MENU", "0")
      .Answer("EXIT MENU", "4")
      .ExpectAt({21, 28}, "Current League:  TEST")
      .Click({14, 40})
      .Answer("?? Load Current League ??", "N")
      .Expect("'Enter' to Start");
  // No scores were entered, so the file that Pintally saved and the backup of the one it loaded
  // must both hold all 30 slots.
  EXPECT_EQ(scratch.Read(league.File(BowlerBackupFile)), grown);
  EXPECT_EQ(scratch.Read(league.File(LeagueBowlerFile)), grown);
}

// A folder in the league's name goes after the "/P:" directory, and stays with the league.
TEST_F(Pinsmith, KeepsALeagueNamedWithItsFolderInThatFolder) {
  league.LeaguePath = "season/tuesday/";
  WriteFiles();
  // The folder is split between the two options, with a backslash and blanks at the end of the
  // name. Together they must lead to season/tuesday/.
  Start({"/F:tuesday\\TEST  ", "/P:season"})
      .Answer("Current League:  TEST", "R")
      .Answer("?? Load Current League ??", "Y")
      .Answer("MAIN MENU", "{F3}")
      .ExpectAt({10, 37}, "║ 2  Owls")
      .Type("{Esc}0")
      .Answer("EXIT MENU", "4")
      .Answer("Current League:  TEST", "T")
      .Expect("Team Information");
  EXPECT_TRUE(scratch.Has(league.File(TeamBackupFile)));

  // The report's usual file has the hot letter of its item first.
  const auto report = [&](std::string_view file, std::string_view box) {
    // The same day in both fields makes a range of one day.
    ShowWeeks().Type("{Alt-R}");
    TypeDate({2, 67}, "01052026");
    TypeDate({3, 67}, "01052026").Answer("Select Output", file.substr(0, 1));
    Dismiss(box);
    return scratch.Read(league.LeaguePath + std::string(file));
  };
  EXPECT_THAT(report("TEAM.PS", "Calculated ranged totals."), HasSubstr("TEAM    : Eagles"));
  session->Type("{F2}");
  // The N keeps the team form's changes out of the files before the bowler editor is opened.
  LeaveMenus().Type("{F2}").Answer("Save Changes", "N").Answer("Main Menu", "B");
  EXPECT_THAT(report("BOWLER.PS", "Calculated information"), HasSubstr("Bowler  : Ann Lee"));

  // Backups and reports have been written by now, and one put in the starting folder would show up
  // here.
  for (const auto& [name, bytes] : scratch.Snapshot()) {
    EXPECT_TRUE(name == kPageFile || name.starts_with(league.LeaguePath)) << name;
  }
  // With the folder alone, the leagues to choose from are those in it.
  Start({"/F:season/tuesday/"}).ExpectAt({8, 31}, "│    TEST       │");
}

TEST_F(Pinsmith, ReportsAMissingFileInTheSizeDialogueAndGoesOn) {
  Open();
  scratch.Remove("TEST.BDA");
  session->Type("L{Backspace}4{Enter}{Enter}");
  Dismiss("TEST.BDA not found").Expect("Main Menu");
  // The control file is needed to open the dialogue, so L alone brings the message. The bowler
  // file was missed only after both sizes had been entered.
  scratch.Remove("TEST.CTL");
  session->Type("L").ExpectAt({11, 29}, "TEST.CTL not found");
}

TEST_F(Pinsmith, TellsOfAMissingPintallyAndPutsItsMenuBack) {
  WriteFiles();
  // The program stands alone in the scratch folder and PATH leads nowhere, so it can find neither
  // its help nor Pintally.
  std::filesystem::copy(ProgramPath("pinsmith"), scratch.Path());
  Session alone(scratch, scratch.Path("pinsmith"), {"/F:TEST"},
                {.environment = {{"PATH", "/nowhere"}}});
  alone.Answer("Could not find help file!", " ").Answer("Press ENTER to", "{Enter}");
  // Settle comes before the text is taken, because the whole screen is compared with it once the
  // message is gone.
  const std::string menu = alone.Expect("Current League:  TEST").Settle().terminal().Text();
  alone.Type("RY").ExpectAt({13, 30}, "PINTALLY.EXE not found!").ExpectColours({25, 1}, 0x70);
  alone.ExpectBells(1).Type(" ").Expect(menu);
}

TEST_F(Pinsmith, HasHelpForEveryScreen) {
  // Each {Esc} closes a page so that the keys after it reach the screen beneath.
  Open()
      .Type("I")
      .Answer("Program Information", " H")
      .Answer("Main Menu: Editing a League", "{PgUp}")
      .Answer("Main Menu: Pintally and Leaving", "{Esc}T{F1}")
      .Answer("Team Editor: Moving About", "{Esc}{F10}{Left}{Enter}")
      .Answer("Team Editor: The Search Menu", "{Esc}");
  ShowWeeks()
      .Type("{F1}{PgUp}")
      .Answer("Team's Weeks: Totals", "{Esc}{F2}{Esc}{F2}NB{F1}{PgUp}")
      .Answer("Bowler Editor: Yearly Stats", "{Esc}");
  ShowWeeks().Type("{F1}{PgUp}").Expect("WARNING: a recalculation REPLACES the totals.");
}

TEST_F(Pinsmith, KeepsToTheColourSchemeOfItsCommandLine) {
  struct Case {
    std::string word;
    Attribute menu, field, bar, question;
  };
  // The high digit of an attribute is the background and the low one the text, as in PC text mode:
  // 0x17 is light grey on blue. In the second scheme the bar and the question reverse the colours
  // of the menu and fields, 0x07 against 0x70.
  for (const Case& scheme : {Case{"/S", 0x17, 0x1E, 0x4F, 0x4E}, {"-m", 0x70, 0x70, 0x07, 0x07}}) {
    Open({"/F:TEST", scheme.word})
        .ExpectColours({5, 36}, scheme.menu)
        .Type("T")
        .Expect("Team Information")
        .ExpectColours({10, 43}, scheme.bar)
        .ExpectColours({11, 43}, scheme.field)
        .Type("{Alt-C}")
        .Expect("Clear Standings")
        .ExpectColours({10, 33}, scheme.question);
  }
}

}  // namespace
}  // namespace pins::test
