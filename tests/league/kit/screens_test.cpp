// The kit's screens, as Pintally shows them.
#include <filesystem>

#include "league/kit/drawing.h"
#include "tests/support/pintally.h"

namespace pins::test {
namespace {

using Kit = PintallyTest;

// The fourth number does not show in the text. Hour 21 becomes 09 pm, hour 0 becomes 12 am and
// hour 12 stays 12 pm.
TEST(Clock, HasTwelveHours) {
  EXPECT_EQ(ClockText({2026, 12, 21, 1, 21, 7}), "Dec 21/26   09:07pm");
  EXPECT_EQ(ClockText({2005, 1, 5, 3, 0, 30}), "Jan 05/05   12:30am");
  EXPECT_EQ(ClockText({2005, 1, 5, 3, 12, 5}), "Jan 05/05   12:05pm");
}

TEST_F(Kit, DrawsTheMainMenuInBothSchemes) {
  Open()
      .ExpectAt({1, 1}, "League: TEST                 Pintally Version 3.2")
      .ExpectAt({3, 28}, "░╔════════════════════╗░")
      .ExpectAt({11, 29}, "║ 6) BOWLER - 69's   ║")
      .ExpectAt({24, 2}, "░ F1 - Display Help")
      .ExpectColours({1, 30}, 0x74)
      .ExpectColours({6, 30}, 0x4F)
      .ExpectColours({7, 30}, 0x17);
  Open({"/F:TEST", "/M"}).ExpectColours({6, 30}, 0x70).ExpectColours({7, 30}, 0x07);
}

// The bar starts on row 6. `+` takes it to row 7, where the 0 is ignored, and Down to row 8. Row
// 16 is below the last line and column 29 is the border, so neither click moves the bar and Up
// leads to row 7. Column 49 is the last one inside the box.
TEST_F(Kit, AMenuTakesDigitsOnlyFromItsFirstRowAndClicksOnlyOnItsLines) {
  Open().Type("-+0{Down}").ExpectColours({8, 30}, 0x4F).ExpectColours({6, 30}, 0x17);
  session->Click({16, 35}).Click({15, 29}).Type("{Up}").ExpectColours({7, 30}, 0x4F);
  session->Click({15, 49}).Expect("EXIT MENU").RightClick().Expect("MAIN MENU").ExpectBells(0);
}

TEST_F(Kit, AFieldRefusesForeignKeysWithAToneAndExtraOnesWithout) {
  Start({}).ExpectAt({23, 9}, "  ║ League Name or 'Enter':" + Blanks(35) + "║  ");
  // Left is the refused key and rings the one tone. The field runs from column 37 to 70 and holds
  // 34 characters: `a.B` and 31 of the 32 c's. The last c, the d and the e are dropped silently.
  session->ExpectCursor({23, 37}).Type("a.{Left}B" + Repeat("c", 32) + "de");
  session->ExpectAt({23, 37}, "a.B" + Repeat("c", 31) + "║").ExpectBells(1);
  session->Type("{Backspace}").ExpectAt({23, 68}, "cc ║").ExpectCursor({23, 70});
  session->Type("{Esc}").ExpectExit(0).Expect("Pintally Version 3.2");
}

TEST_F(Kit, ALeagueIsTypedAsItsFilesAreNamedAndMayBeInAFolder) {
  // `path` is the folder as it is spelled on the disk. `Night\\Tuesdays1` must find `night/`, and
  // its name loses the ninth character: TUESDAYS.
  const struct {
    std::string typed, path, name;
  } cases[] = {
      {"a b", "", "A B"},
      {"a+b", "", "A+B"},
      {"~!@#$%^&", "", "~!@#$%^&"},
      {"tues   ", "", "TUES"},
      {"night/tues", "night/", "TUES"},
      {"Night\\Tuesdays1", "night/", "TUESDAYS"},
      {"both/wed  ", "both/", "WED"},
      {"Both/wed x", "Both/", "WED X"},
  };
  // A twin of "both" that a look blind to letter case would find first, and empty at first.
  std::filesystem::create_directory(scratch.Path("Both"));
  for (const char* program_name : {"pintally", "pinlore"}) {
    program = program_name;
    for (const auto& [typed, path, name] : cases) {
      league.LeaguePath = path;
      league.LeagueName = name;
      WriteLeague(scratch, league);
      // The same text must lead to the same league when typed at the prompt and when given with
      // `/F:`. The team list proves that the records were read, not just the title.
      Start({}).Answer("League Name or 'Enter':", typed + "{Enter}").Expect("League: " + name);
      session->Type("{F3}").ExpectAt({10, 37}, "║ 2  Owls").ExpectBells(0);
      Start({"/F:" + typed}).Expect("League: " + name).Type("{F3}").ExpectAt({10, 37}, "║ 2  Owls");
    }
  }
}

TEST_F(Kit, AFolderNamedLikeADriveIsAFolder) {
  league.LeaguePath = "c:/";
  WriteLeague(scratch, league);
  for (const char* name : {"pintally", "pinlore"}) {
    program = name;
    // The folder is given without its closing slash, and the name in lower case.
    Start({"/P:c:", "/F:test"}).Expect("League: TEST").Type("{F3}").ExpectAt({10, 37}, "║ 2  Owls");
  }
}

TEST_F(Kit, ANameThatLeadsToNoLeagueIsAskedAgain) {
  league.LeaguePath = "night/";
  WriteLeague(scratch, league);
  for (const char* name : {"pintally", "pinlore"}) {
    program = name;
    Start({"/F:none/test"}).Answer("No SUCH LEAGUE! Press 'Enter'", "{Enter}");
    session->Answer("'Enter' to Start", "{Enter}").Answer("League Name or", "day/test{Enter}");
    session->Answer("No SUCH LEAGUE! Press 'Enter'", "{Enter}{Enter}");
    session->Answer("League Name or", "night/{Enter}").Answer("FILES  MENU", "1");
    session->Expect("League: TEST").Type("{F3}").ExpectAt({10, 37}, "║ 2  Owls");
  }
  // The league exists only in `night/`, so the bare name must not find it.
  program = "pinlore";
  Start({}).Answer("League Name or 'Enter':", "test{Enter}").Expect("No SUCH LEAGUE!");
}

TEST_F(Kit, AHotKeyLeavesTheAnswerInProgressAsItWas) {
  Open().Type("211").Answer("Enter Search String", "Sm").ExpectCursor({6, 43});
  // The first 80 characters of the screen are left out of both comparisons, so a change there does
  // not matter.
  const std::string before = session->terminal().Text().substr(80);
  session->Type("{F1}").Answer("╡HELP11.TXT╞", "{F2}{Esc}");
  session->Type("{F3}").ExpectAt({10, 37}, "║ 2  Owls").Type("{Esc}");
  session->Type("{F4}").ExpectAt({15, 22}, "Males      2             Free      0");
  session->ExpectAt({17, 22}, "Free       1").Type("{Esc}").ExpectCursor({6, 43});
  EXPECT_EQ(session->terminal().Text().substr(80), before);
  // The `i` is added to the `Sm` typed before the hot keys, and `Smi` finds John.
  session->Type("i{Enter}").ExpectAt({7, 41}, "John");
}

TEST_F(Kit, HelpInTheCurrentDirectoryComesFirstAndIsShownEighteenLinesAtATime) {
  // Rows 4 to 21 hold the 18 equal lines, so the nineteenth, `last`, must open the second page on
  // row 4.
  scratch.Write("help1.txt", Repeat("again\r\n", 18) + "last");
  Open().Type("{F1}").ExpectAt({21, 2}, "║again").Type("{Enter}").ExpectAt({4, 2}, "║last ");
  session->Type("{Enter}").Expect("MAIN MENU");
}

TEST_F(Kit, TheNameListPagesThroughEverySlot) {
  // Three teams of 7 make 21 slots, shown ten to a page on rows 9 to 18. Slot 21 is thus alone on
  // the third page, and Up from there lands on slot 20 at the foot of the second. Empty slots
  // appear as `~`.
  league = MakeLeague({Team({"A"}), Team({"B"}), Team({"C"})}, 7, {Bowler({"Lee", "Ann"})});
  league.ConfigLines.Set(Option::PrintLastNameFirst, "N");
  Open().Type("{F2}").ExpectAt({9, 38}, " 1   Ann Lee").ExpectAt({19, 38}, "PgDn/↓");
  session->Type("{End}{PgDn}").ExpectAt({9, 38}, " 21  ~").ExpectGone("PgDn");
  session->ExpectAt({19, 68}, "PgUp/↑").Type("{Up}").ExpectAt({18, 38}, " 20  ~");
}

TEST_F(Kit, ThePickerOffersTheFirstTenLeagues) {
  Start({}).Answer("League Name or", "{Enter}").Answer("NO FILES FOUND!", "{Enter}");
  session->Expect("'Enter' to Start");
  // With TEST these are eleven leagues. TEST sorts between `i` and `z` whatever the letter case,
  // so it is the tenth, under the digit 0, and `z` is left out.
  for (const char name : std::string_view("abcdefghiz")) {
    scratch.Write(name + std::string(".ctl"), "");
  }
  WriteLeague(scratch, league);
  session->Type("{Enter}{Enter}").ExpectAt({15, 32}, "║ 0) TEST     ║").ExpectAt({16, 32}, "╚");
  session->Type("0").Expect("Options/Defaults").Expect("League: TEST");
}

TEST_F(Kit, TheTitleIsTheWholeFirstLineAndASaveKeepsIt) {
  // Blanks before the title are lost, while commas and blanks after it stay: `  Monday, ` is saved
  // as `Monday, `.
  for (const auto& [title, saved] : {std::pair("Mixed, 1st Half ", "Mixed, 1st Half "),
                                     {"  Monday, ", "Monday, "},
                                     {"  Tuesday  ", "Tuesday  "}}) {
    league.LeagueTitle = title;
    program = "pinlore";
    Open().Type("{F3}").ExpectAt({10, 37}, "║ 2  Owls");
    program = "pintally";
    Open();
    SaveAndExit();
    EXPECT_EQ(scratch.Read("TEST.CTL"), saved + std::string("\r\n 2 \r\n 2 \r\n"));
    EXPECT_EQ(Saved<TeamRecord>(".LDA"), league.TeamTable);
  }
}

TEST_F(Kit, ALeagueThatCannotBeLoadedEndsTheProgramAndIsLeftAlone) {
  // Each case spoils one file of an otherwise good league; without `bytes` the file is removed.
  // The bowler file is one byte short of four records of 128 bytes.
  const struct {
    std::string file;
    std::optional<std::string> bytes;
    std::string message;
  } cases[] = {
      {"TEST.CTL", "Title\r\n0\r\n4\r\n", "CONTROL ERROR! Press 'Enter'"},
      {"TEST.LDA", std::nullopt, "TEAM DATA ERROR! Press 'Enter'"},
      {"TEST.BDA", std::string(4 * 128 - 1, ' '), "BOWLER DATA ERROR! Press 'Enter'"},
      {"TEST.CFG", "300\r\n", "INVALID CONFIG DATA! - Press 'Enter'"},
  };
  for (const auto& [file, bytes, message] : cases) {
    WriteLeague(scratch, league);
    bytes ? scratch.Write(file, *bytes) : scratch.Remove(file);
    const auto before = scratch.Snapshot();
    Start().Answer(message, "{Enter}").ExpectExit(1);
    EXPECT_EQ(scratch.Snapshot(), before);
  }
  // The league has four slots, one above the limit of 3. TEST.CFG is still spoiled from the last
  // case, so the limit must be reported ahead of it.
  Start({"3", "/F:TEST"}).Answer("MAX. # BOWLERS: 3  Press 'Enter'", "{Enter}").ExpectExit(1);

  // A missing options file, unlike a spoiled one, is no error: the program starts and shows the
  // options.
  scratch.Remove("TEST.CFG");
  Start().Expect("Options/Defaults");
}

}  // namespace
}  // namespace pins::test
