/*
 * Drives the printing dialogues of a running session by keystrokes and checks the screen as well
 * as what is left in the scratch directory. The fixture follows the questions in the order they
 * are asked: load a format, sheet type, device, options, save the format, and a last key that
 * prints or aborts. Device 1 ends up in the scratch file "printer", device 2 in a named .SHT or
 * .CAP file, and device 3 on the screen. Choose and Prepare use the session that is already open,
 * so AverageSheets has to come first.
 */
#include "tests/support/pintally.h"

namespace pins::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kLoad = "Load Print Format? (Y/N):";
constexpr std::string_view kSave = "Save Print Format? (Y/N):";
constexpr std::string_view kReady = "Press 'Esc' to ABORT, any other to PRINT";
// The captain sheets word and capitalise this question differently, so the two texts cannot share
// a constant.
constexpr std::string_view kCaptainReady = "'Esc' to ABORT, any Other to Print";

class Printing : public PintallyTest {
 protected:
  Session& AverageSheets(Setting setting = {}) {
    return Open({"/F:TEST"}, std::move(setting)).Type("9").Answer("SELECT SHEET MENU", "1");
  }

  // Chooses a sheet type and a device by their digits.
  Session& Choose(std::string_view type, std::string_view device) {
    // A bare Enter declines to load a format, which is what brings up the sheet type question.
    return session->Answer(kLoad, "{Enter}")
        .Answer("Select Sheet Type", type)
        .Answer("Select Output Device", device);
  }

  // Goes on to the last question with the options as they are.
  Session& Prepare(std::string_view type, std::string_view device) {
    // Esc closes the options and Enter declines to save them. The last question is left open, so
    // the caller's next key decides: a space prints, Esc aborts.
    return Choose(type, device)
        .Answer("PRINT OPTIONS MENU", "{Esc}")
        .Answer(kSave, "{Enter}")
        .Expect(kReady);
  }
};

TEST_F(Printing, AFormatIsSavedOnceAndLoadedByNameOrFromTheList) {
  // This file serves twice: its name is refused as a duplicate, and choosing it from the files
  // menu ends in error 13 because it is no complete format.
  scratch.Write("TAKEN.FMT", "9\r\n1\r\n");
  AverageSheets();
  Choose("2", "1").ExpectAt({5, 24}, "╠═════════════════════════╤═════╣");
  session->ExpectAt({9, 24}, "║ Number of AVERAGES      │0    ║").Type("+++{Enter}");
  session->Answer("INVALID OPTION! Press 'Enter'", "{Enter}+++{Enter}");
  session->Answer("VALID KEYS ARE: 0..9,*", "5{Enter}+{Enter}4{Enter}+{Enter}1{Esc}");
  // Esc at the save question goes back to the options, so the same question is met again after the
  // next change.
  session->Answer(kSave, "{Esc}").Answer("Move Cursor", "{Enter}");
  session->Answer("VALID KEYS ARE: Y,N,+,-", "-{Enter}{Esc}").Answer(kSave, "y{Enter}taken{Enter}");
  session->Answer("DUPLICATE FORMAT NAME! Press 'Enter'.", "{Enter}").Expect("Format Name:");
  // The slash and the backslash are rejected with a bell each and the trailing blanks are cut, so
  // "we/e\k 1  " becomes WEEK 1.FMT.
  session->ExpectBells(0).Type("we/e\\k 1  {Enter}").Answer(kReady, "{Esc}").Expect(kLoad);
  session->ExpectBells(2);
  // The print was aborted, yet the format exists, because it is written before the last question
  // is asked.
  EXPECT_EQ(scratch.Read("WEEK 1.FMT"), JoinLines({" 1 ", " 1 ", "N", "N", "N", "0", "N", "Y", "*",
                                                   "4", "3", "2", "N", "Y", "N", "Y"}));

  session->Type("y{Enter}none{Enter}").Answer("ERROR 53:PINSHEET:", "{Enter}y{Enter}{Enter}");
  session->Answer("FILES  MENU", "1").Answer("ERROR 13:PINSHEET:", "{Enter}y{Enter}week 1 {Enter}");
  // A loaded format goes straight to the last question, with its stored "*" shown among the
  // options and no question about type, device or saving.
  session->ExpectAt({12, 51}, "*").Answer(kReady, " ").Answer(kLoad, "{Esc}").Expect("MAIN MENU");
  EXPECT_THAT(scratch.Read("printer"), AllOf(StartsWith("\r\nEAGLES "), EndsWith("\r\n\f")));
}

TEST_F(Printing, OptionsLastUntilTheDialogueStartsOver) {
  AverageSheets();
  Choose("1", "1").Answer("PRINT OPTIONS MENU", "{Enter}n{Enter}{Esc}").Answer(kSave, "{Enter} ");
  // The first round printed, and its "N" is still there. Esc at the last question then drops the
  // options, so the third round shows "Y" again.
  Prepare("1", "1").ExpectAt({6, 51}, "N").Type("{Esc}");
  Prepare("1", "1").ExpectAt({6, 51}, "Y");
}

TEST_F(Printing, ASheetFileIsAddedToOnlyWithConsent) {
  scratch.Write("OLD.SHT", "last week\r\n");
  AverageSheets();
  // Esc in the middle of the name gives up the print, and no HALF.SHT may be left behind.
  Prepare("3", "2").Type(" ").Answer("SHEET NAME:", "half{Esc}");
  // Refusing to append leads back to the name question, not out of the dialogue.
  Prepare("3", "2").Type(" old{Enter}").Answer("SHEET EXISTS! OK to APPEND it? (Y/N):", "n{Enter}");
  session->Answer("SHEET NAME:", "n/e\\w 2   {Enter}").ExpectBells(2);
  Prepare("3", "2").Type(" old  {Enter}").Answer("SHEET EXISTS!", "y{Enter}").Expect(kLoad);
  EXPECT_FALSE(scratch.Has("HALF.SHT"));
  EXPECT_THAT(scratch.Read("NEW 2.SHT"), AllOf(HasSubstr(Today()), Not(HasSubstr("\f"))));
  // The appended part must equal the sheet written to a new file, byte for byte, after the
  // untouched old text.
  EXPECT_EQ(scratch.Read("OLD.SHT"), "last week\r\n" + scratch.Read("NEW 2.SHT"));
}

TEST_F(Printing, ASheetOnTheScreenCanBeHeldAndReadFromItsFirstLine) {
  AverageSheets();
  // F9 holds the report while its start is on view, F2 moves the league's heading off the screen,
  // and F10 lets the report run to its end. The heading must still be in the scrollback then.
  Prepare("1", "3").Type(" {F9}").Expect(Today()).Type("{F2}").ExpectGone("Test League");
  session->Type("{F10}").Expect("                Report Completed. Press 'Enter' to Continue.");
  EXPECT_THAT(session->terminal().Scrollback(), HasSubstr("Test League"));
  session->Type("{F1}{Enter}").Answer(kLoad, "{F3}").Expect("TEAM NAME MENU");
}

TEST_F(Printing, ADatabaseCanBeHeldAndStopped) {
  AverageSheets();
  // Sheet type 4 asks two questions of its own in place of the options menu, so Prepare does not
  // fit here.
  Choose("4", "1").Answer("Print by Divisions? (Y/N):", "n{Enter}");
  session->Answer("Omit Blank Records? (Y/N):", "y{Enter}").Answer(kReady, " {F9}{Esc}x");
  session->Expect("Printing. Press 'Esc' to Stop.");
  // Esc was pressed during the hold, but nothing about a bowler has been printed and the message
  // still stands. After F10 the first bowler comes out and the page is closed with a form feed.
  EXPECT_THAT(scratch.Read("printer"), Not(HasSubstr("Lee, Ann")));
  session->Type("{F10}").Expect(kLoad);
  EXPECT_THAT(scratch.Read("printer"),
              AllOf(HasSubstr("Lee, Ann"), Not(HasSubstr("Small")), EndsWith("\r\n\r\n\f")));
}

TEST_F(Printing, AMissingPrinterLeadsBackToTheOutputMenu) {
  AverageSheets({.environment = {{"PINTALLY_PRINTER", "/no/such/printer"}}});
  Prepare("1", "1").Type(" ").Answer("ERROR 68:PINSHEET:. Press 'Enter'", "{Enter}");
  session->Expect("OUTPUT MENU").ExpectGone("Eject PAGE").Type("{Esc}").Answer(kLoad, "{Esc}");

  // One run of keys: 9 and 2 open the captain sheets, 1 is the printer, then come the team, an
  // empty lane, no second team, and the space that prints.
  session->Answer("MAIN MENU", "921owls{Enter}{Enter}{Enter} ");
  session->Answer("ERROR 68:PINBLANK:", "{Enter}").Expect("Select Output Device");
}

TEST_F(Printing, AFullDiskOrAnUnreadableWeeklyFileLeadsToTheMainMenu) {
  league.ConfigLines.Set(Option::PrintClubScores, "Y");
  // With files held to 200 bytes the writing fails partway, which both kinds of sheet report as
  // error 61.
  AverageSheets().LimitFileSize(200);
  Prepare("1", "2").Type(" full{Enter}").Answer("ERROR 61:PINSHEET:", "{Enter}");
  session->Answer("MAIN MENU", "922owls{Enter}{Enter}{Enter} full{Enter}");
  session->Answer("ERROR 61:PINBLANK:", "{Enter}").LimitFileSize(-1).Answer("MAIN MENU", "91");

  // The path makes TEST.BSD a directory, so it cannot be read as a weekly file. The sheet gets as
  // far as the "375 CLUB" heading, which needs the option set above, and stops before the
  // standings.
  scratch.Write("TEST.BSD/in the way", "");
  Prepare("1", "1").Type(" ").Answer(":PINSHEET:", "{Enter}").Expect("MAIN MENU");
  EXPECT_THAT(scratch.Read("printer"), AllOf(HasSubstr("375 CLUB"), Not(HasSubstr("STANDINGS"))));
}

TEST_F(Printing, CaptainSheetsGoToEachDevice) {
  league.TeamTable[1] = BlankTeam();
  Open().Type("921").Answer("Team 1 Name:", "{Enter}~{Enter}").Answer("TEAM NAME MENU", "{Esc}");
  session->ExpectGone("TEAM NAME MENU").Type("EAGLES{Enter}").Answer("Lane Number:", "12{Enter}");
  session->Answer("Team 2 Name:", "{Enter}").Answer(kCaptainReady, " ");

  // These are the answers after the device: team, lane, no second team, and the space to go on.
  // With one team there is a sheet for lane 12 and none for lane 13.
  const std::string_view answers = "eagles{Enter}12{Enter}{Enter} ";
  session->Answer("Select Output Device", "2").Type(answers).Answer("Sheet Name:", "half{Esc}");
  session->Answer("Select Output Device", "2").Type(answers).Answer("Sheet Name:", "one{Enter}");
  session->Answer("Select Output Device", "3")
      .Type(answers)
      .Expect("║ Lee, Ann                  │  156.5│");
  session->Answer("              Captain Sheet Completed. Press 'Enter' to Continue.", "{Enter}");
  session->Answer("Select Output Device", "1eagles{Enter}{Esc}").Expect("MAIN MENU");

  EXPECT_FALSE(scratch.Has("HALF.CAP"));
  EXPECT_THAT(scratch.Read("ONE.CAP"), AllOf(HasSubstr("LANE: 12"), Not(HasSubstr("LANE: 13"))));
  // The printer gets the same bytes as the file plus a form feed. The last visit, left with Esc at
  // the lane number, must add nothing.
  EXPECT_EQ(scratch.Read("printer"), scratch.Read("ONE.CAP") + "\f");
}

}  // namespace
}  // namespace pins::test
