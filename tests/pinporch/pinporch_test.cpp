/*
 * Runs the pinporch menu program in a terminal session inside a scratch directory and checks its
 * screens, the programs it starts and the exact bytes of pinporch.cfg. Control files written by a
 * test are what the program's search finds, and Entry and List build the file expected afterwards:
 * the current league, then the list. A test that reads the saved file first leaves through the
 * menu and waits for the exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/text.h"
#include "tests/support/session.h"

namespace pins::test {
namespace {

using namespace std::string_literals;

// Each text is a length byte, the text and zeros up to its full width, so an entry has 2 + 81 + 80
// + 11 = 174 bytes. A text must not be longer than its width, or the size of the padding wraps
// around.
std::string Entry(const std::string& title, const std::string& directory, const std::string& stem) {
  const auto field = [](const std::string& text, std::size_t width) {
    return static_cast<char>(text.size()) + text + std::string(width - text.size(), '\0');
  };
  return "\xC8\0"s + field(title, 80) + field(directory, 79) + field(stem, 10);
}

// The count is given by the caller and must agree with the entries, which have to be in the order
// the program keeps. The 0x14 is the limit of 20 leagues.
std::string List(char count, const std::string& entries) {
  return "\xC9\0"s + count + "\0\x14\0\0\0"s + entries + '\0';
}

class Pinporch : public testing::Test {
 protected:
  void WriteControl(const std::string& path, const std::string& title) {
    scratch.Write(path, title + "\r\n 2 \r\n 3 \r\n");
  }

  // The full path of a scratch directory as the list holds it.
  std::string Directory(const std::string& name = "") const {
    // canonical throws for a path that does not exist, so the directory has to be made first.
    std::string path = std::filesystem::canonical(scratch.Path(name)).string() + "/";
    std::ranges::replace(path, '/', '\\');
    return path;
  }

  // Replaces any earlier session, so a test can start the program again on the files it left.
  Session& Start(const std::vector<std::string>& arguments = {}) {
    return session.emplace(scratch, "pinporch", arguments);
  }

  // A copy, whose only children are the ones that the test writes, started in this directory.
  Session& StartAlone(const std::string& directory = "") {
    std::filesystem::copy(ProgramPath("pinporch"), scratch.Path());
    // The PATH leads nowhere, so a program installed on the machine cannot be started by mistake.
    return session.emplace(scratch, scratch.Path("pinporch"), std::vector<std::string>{},
                           Setting{.environment = {{"PATH", "/nowhere"}}, .directory = directory});
  }

  Scratch scratch;
  std::optional<Session> session;
};

TEST_F(Pinporch, FindsTheLeaguesOfATreeAndKeepsThemByteForByte) {
  // Two files share the title Zebra League and just one is listed. Titles sort by byte value,
  // capitals first: Zebra, apple, then the row of t's.
  WriteControl("a/Deep/er/zeb.ctl", "Zebra League");
  WriteControl("APPLE.CTL", "apple league");
  WriteControl("b/TWIN.CTL", "Zebra League");
  WriteControl("LONG.CTL", Repeat("t", 87));  // 99 bytes
  // None of these is a league: a further extension, a stem of nine letters, a hidden directory,
  // and a directory that is itself called X.CTL.
  for (const char* name : {"TUES.CTL.BAK", "NINELETTS.CTL", ".hidden/H.CTL", "X.CTL/Y.LDA"}) {
    WriteControl(name, name);
  }
  // One byte longer than LONG.CTL, which is accepted with its title cut to 80; at 100 bytes the
  // file is left out.
  WriteControl("BIG.CTL", Repeat("B", 88));
  WriteControl("\\/ODD.CTL", "Out of reach");
  // The link leads to the same league by another path. The entry expected below has the real
  // directory.
  std::filesystem::create_directory_symlink("a", scratch.Path("0link"));

  Start().ExpectAt({20, 8}, "│ TOTAL:  3              Current League");
  session->ExpectAt({22, 10}, "(ZEB) Zebra League").Type("x").ExpectExit(0);
  session->ExpectAt({1, 1}, "Thank you for using Pinporch.");
  const std::string zebra = Entry("Zebra League", Directory("a/Deep/er"), "ZEB");
  EXPECT_EQ(scratch.Read("pinporch.cfg"),
            zebra + List(3, zebra + Entry("apple league", Directory(), "APPLE") +
                                Entry(Repeat("t", 80), Directory(), "LONG")));
}

TEST_F(Pinporch, TrustsItsFileAndSearchesOnlyWhenThatIsDamaged) {
  WriteControl("TUES.CTL", "Tuesday");
  const std::string gone = Entry("Gone", "C:\\OLD\\", "GONE");
  // The directory does not exist and TUES.CTL is not listed, yet the file is taken as it is and
  // written back unchanged.
  scratch.Write("pinporch.cfg", gone + List(1, gone));
  Start().Expect("(GONE) Gone").Expect("TOTAL:  1").Type("x").ExpectExit(0);
  EXPECT_EQ(scratch.Read("pinporch.cfg"), gone + List(1, gone));

  // An entry without the list after it is damaged, so the program searches and finds Tuesday.
  scratch.Write("pinporch.cfg", gone);
  Start().Expect("(TUES) Tuesday");
}

TEST_F(Pinporch, SaysSoWhenItsFileCannotBeWritten) {
  const std::string old = "\0\0"s + List(1, Entry("Old", "\\", "OLD"));
  scratch.Write("pinporch.cfg", old);
  // The old file has 185 bytes, but with a current league it would need 357, more than the limit
  // allows. The old file must survive, and the snapshot also shows that no partial file is left
  // beside it.
  Start().Expect("Main Menu").LimitFileSize(200).Type("l{Enter}x").ExpectExit(1);
  session->Expect("pinporch.cfg could not be written").Expect("Thank you for using Pinporch.");
  EXPECT_EQ(scratch.Snapshot(), (std::map<std::string, std::string>{{"pinporch.cfg", old}}));
}

TEST_F(Pinporch, FindsShowsAndDeletesLeagues) {
  WriteControl("MON.CTL", "Monday");
  Start().Expect("(MON) Monday");
  // Written after the search at the start, so the league turns up only when its folder is searched
  // from the menu.
  WriteControl("New/FRI.CTL", "Friday");
  session->Type("cfnew").ExpectAt({12, 23}, "new").Type("{Esc}f{Enter}s").Expect("All Leagues");
  session->Expect("TOTAL:  1").Type("{Enter}f./new{Enter}").Expect("TOTAL:  2");
  session->ExpectAt({22, 10}, "(MON) Monday").Type("s").ExpectAt({7, 4}, "║  (FRI)      Friday");
  // Escape leaves the delete list without a change. Then the second entry, Monday, is deleted; it
  // was current, so the saved file begins with no current league.
  session->Type("{Esc}d{Esc}d{Down}{Enter}").Expect("TOTAL:  1").ExpectGone("Monday");
  session->Type("{Esc}mx").ExpectExit(0);
  EXPECT_EQ(scratch.Read("pinporch.cfg"), "\0\0"s + List(1, Entry("Friday", ".\\new\\", "FRI")));
}

TEST_F(Pinporch, ALongDirectoryIsStoredRelativeOrLeftOut) {
  // 78 letters and a backslash fill the 79 characters of a directory exactly. One letter more does
  // not fit even as a relative path, and that league is left out with a message.
  const std::string fits = Repeat("f", 78);
  WriteControl(fits + "/FITS.CTL", "Fits");
  WriteControl(fits + "g/OUT.CTL", "Out");
  Start().Answer("A path is too long", " ").Answer("TOTAL:  1", "x").ExpectExit(0);
  const std::string entry = Entry("Fits", fits + "\\", "FITS");
  EXPECT_EQ(scratch.Read("pinporch.cfg"), entry + List(1, entry));
}

TEST_F(Pinporch, ListsTwentyLeaguesInAWindowThatFollowsTheMouse) {
  // One league more than the list can hold.
  for (int n = 1; n <= 21; ++n) WriteControl("L" + TwoDigits(n) + ".CTL", "Lane " + TwoDigits(n));
  Start().Answer("The list is full", " ").Answer("TOTAL:  20", "l");
  session->ExpectAt({6, 73}, "▲═╡").ExpectAt({23, 73}, "▼═╛").ExpectColours({7, 74}, 0x4E);
  // The click puts the bar on the last line, and the arrow then acts like Down and scrolls by one,
  // which brings in the 17th league.
  session->Click({22, 4}).Click({23, 73}).ExpectAt({22, 5}, "  (L17)      Lane 17");
  session->ExpectColours({22, 5}, 0x4E).ExpectColours({21, 5}, 0x71);

  // The lines after the twentieth league are empty, and no click or key gets the bar there.
  session->Type("{Home}{PgDn}").ExpectAt({7, 7}, "(L17)").ExpectAt({11, 4}, "│        ");
  session->Click({11, 20}).Click({11, 20}).Click({10, 20}).Type("{Down}").Click({6, 73});
  session->Click({9, 20}).ExpectAt({22, 10}, "(L19) Lane 19");
  session->Type("l").RightClick().Type("c").Expect("Configuration Menu").Expect("(L19) Lane 19");
}

TEST_F(Pinporch, StartsEachProgramOnTheCurrentLeagueAndTakesTheTerminalBack) {
  WriteControl("My Leagues/TUES.CTL", "Tuesday");
  for (const char* child : {"pintally", "pinsmith", "pinlore"}) {
    scratch.WriteScript(child, R"(printf '%s|' "${0##*/}" "$@" >>log; echo "In ${0##*/}"; read x)");
  }
  StartAlone().Answer("(TUES) Tuesday", "t").Answer("In pintally", "{Enter}");
  session->Answer("Main Menu", "S").Answer("In pinsmith", "{Enter}");
  session->Expect("Main Menu").Click({12, 60}).Answer("In pinlore", "{Enter}").Expect("Main Menu");
  EXPECT_TRUE(session->terminal().ReportsMouse());
  const std::string tail = "|/P:" + Directory("My Leagues") + "|/F:TUES|";
  EXPECT_EQ(scratch.Read("log"), "pintally" + tail + "pinsmith" + tail + "pinlore" + tail);
}

TEST_F(Pinporch, FindsAndStartsALeagueInAFolderTypedWithABlankAndAnUnderscore) {
  WriteControl("other place_x/OTHER.CTL", "Other Place");
  std::filesystem::create_directory(scratch.Path("home"));
  scratch.WriteScript("pintally", R"(printf '%s|' "$@" >log; echo "In pintally"; read x)");
  // The program starts in "home", beside the league's folder, so its own search finds nothing. The
  // path is kept relative, and the child's log lands in "home" because it runs in the same
  // directory.
  StartAlone("home").Answer("TOTAL:  0", "cf").Type("../other place_x");
  session->ExpectAt({12, 23}, "..\\other place_x ").ExpectBells(0).Type("{Enter}");
  session->Answer("TOTAL:  1", "ml{Enter}").Answer("(OTHER) Other Place", "t");
  session->Answer("In pintally", "{Enter}").Expect("Main Menu");
  EXPECT_EQ(scratch.Read("home/log"), "/P:..\\other place_x\\|/F:OTHER|");
}

TEST_F(Pinporch, FindsTheLeagueOfAFolderThatIsNamedLikeADrive) {
  WriteControl("c:x/CX.CTL", "In c:x");
  WriteControl("x/X.CTL", "In x");
  const std::string old = Entry("Old", "\\", "OLD");
  // A whole file keeps the program from searching at the start, so each total shows what one typed
  // folder added.
  scratch.Write("pinporch.cfg", old + List(1, old));
  WriteControl("c:/C.CTL", "In c:");
  Start().Answer("(OLD) Old", "cfc:x").ExpectAt({12, 23}, "c:x ").Type("{Enter}");
  session->Answer("TOTAL:  2", "fc:{Enter}").Answer("TOTAL:  3", "{Esc}mx").ExpectExit(0);
  // "c:x" is a folder name and not x on a drive, so X.CTL is not found. The folder "c:" is stored
  // with a leading ".\".
  EXPECT_EQ(scratch.Read("pinporch.cfg"),
            old + List(3, Entry("In c:", ".\\c:\\", "C") + Entry("In c:x", "c:x\\", "CX") + old));
}

TEST_F(Pinporch, AMissingProgramIsABoxAndTheMenuComesBack) {
  // The screen is kept so that the last step can show that it comes back whole. There "x" closes
  // the box and does not leave the program.
  const std::string menu = StartAlone().Expect("Main Menu").terminal().Text();
  session->Type("s").ExpectAt({13, 24}, "║     PINSMITH.EXE not found!   ║").ExpectBells(1);
  session->ExpectAt({10, 31}, "!! Swapping Out !!").ExpectColours({25, 1}, 0x1E);
  session->Type("x").Expect(menu);
}

TEST_F(Pinporch, WithoutLeaguesTheListsSaySoAndAProgramGetsNoArguments) {
  scratch.WriteScript("pintally", "echo \"$# arguments\"; read x");
  StartAlone().Answer("TOTAL:  0", "t").Answer("0 arguments", "{Enter}").Expect("Main Menu");
  for (const char* keys : {"l", "cs", "d"}) {
    session->Type(keys).Answer("There are no leagues", " ").ExpectGone("There are no leagues");
  }
  session->Type("mx").ExpectExit(0);
  // No current league, a count of 0 and the limit of 20.
  EXPECT_EQ(scratch.Read("pinporch.cfg"), "\0\0\xC9\0\0\0\x14\0\0\0\0"s);
}

TEST_F(Pinporch, PutsItsFileInThePlaceOfALinkAndLeavesWhatTheLinkNamed) {
  scratch.Write("kept", "kept");
  // The linked text is not a valid list. On exit the file must replace the link itself; writing
  // through it would overwrite "kept".
  std::filesystem::create_symlink("kept", scratch.Path("pinporch.cfg"));
  StartAlone().Answer("Main Menu", "x").ExpectExit(0);
  EXPECT_EQ(scratch.Read("kept"), "kept");
  EXPECT_FALSE(std::filesystem::is_symlink(scratch.Path("pinporch.cfg")));
}

TEST_F(Pinporch, OnlyExitLeavesTheMenuAndAStrayLetterChoosesTheItemUnderTheBar) {
  // White on grey would not read: the hot letter stands out in blue.
  Start({"-s", "-m"}).ExpectColours({9, 52}, 0x07).ExpectColours({10, 61}, 0x71);
  // Column 52 is just left of the Exit item and does nothing, while the click on column 53 below
  // ends the program.
  session->ExpectColours({19, 8}, 0x70).Type("{Esc}h7").RightClick().Click({15, 52});
  // The letter q belongs to no item, so it acts like Enter on the item that the three steps up
  // have reached.
  session->Type("{Up}{Up}{Up}q").Expect("Configuration Menu").Type("m").Click({15, 53});
  session->ExpectExit(0).ExpectBells(0);
}

}  // namespace
}  // namespace pins::test
