/*
 * Checks the ways out of Pintally's exit menu: saving or not, restarting, ending and going to a
 * shell. BowlAndLeave must start from the main menu and adds 300 pins to Bo Small on each call, so
 * his pinfall in the saved files tells which rounds were kept.
 */
#include <filesystem>

#include "tests/support/pintally.h"

namespace pins::test {
namespace {

class ExitMenu : public PintallyTest {
 protected:
  // Gives Bo Small, who has no pins yet, 300 more and goes to the exit menu.
  Session& BowlAndLeave() {
    return session->Answer("MAIN MENU", "211small{Enter}y{Enter}")
        .Answer("SERIES SCORES", "100{Enter}100{Enter}100{Enter}y{Enter}")
        .Answer("NO MORE MATCHES!", "{Enter}{Esc}{Esc}")
        .Expect("EXIT MENU");
  }

  Count PinfallIn(std::string_view extension) const {
    return Saved<BowlerRecord>(extension).at(1).Number(BowlerFieldNumber::Pinfall);
  }
};

TEST_F(ExitMenu, RestartsWithOrWithoutSavingAndKeepsThePreviousFiles) {
  scratch.Write("kept", "kept");
  // The team backup's name is a link here, and saving must not write through it into "kept".
  std::filesystem::create_symlink("kept", scratch.Path("TEST.LOL"));
  Open();
  BowlAndLeave().Type("2").Answer("'Enter' to Start", "{Enter}");
  BowlAndLeave().Type("3").Answer("ARE YOU SURE? (Y/N):", "y{Enter}");
  session->Answer("'Enter' to Start", "{Enter}");
  BowlAndLeave().Type("+++{Esc}").ExpectExit(0).Expect("Pintally Version 3.2");
  // The round left with 3 is dropped, so two of the three count: 600. The backup is from before
  // the last save and has 300.
  EXPECT_EQ(PinfallIn(".BDA"), 600);
  EXPECT_EQ(PinfallIn(".BOL"), 300);
  EXPECT_EQ(Saved<TeamRecord>(".LOL").at(1).Number(TeamFieldNumber::Pinfall), 300);
  EXPECT_FALSE(scratch.Has("TEST.BSD"));
  EXPECT_EQ(scratch.Read("kept"), "kept");
}

TEST_F(ExitMenu, EscTakesBackAYes) {
  Open();
  // Had the yes stood, the new pins would have been lost. The 4 that follows saves them instead.
  BowlAndLeave().Type("6").Answer("ARE YOU SURE? (Y/N):", "y{Esc}").Type("4").ExpectExit(0);
  EXPECT_EQ(PinfallIn(".BDA"), 300);
}

TEST_F(ExitMenu, ASaveOnAFullDiskLosesNothingAndWorksOnTheRetry) {
  scratch.Write("TEST.BOL", "last week");
  Open();
  BowlAndLeave();
  const auto before = scratch.Snapshot();
  // A limit on file size makes the writes fail as a full disk would. Even the old backup, "last
  // week", must survive until a save succeeds.
  session->LimitFileSize(200).Type("4");
  session->Expect("ERROR 61:PINFILES:SaveBowlerData. Press 'Enter'");
  EXPECT_EQ(scratch.Snapshot(), before);

  session->Type("{Enter}").ExpectGone("ERROR 61").Type("2").Answer("ERROR 61", "{Enter}");
  session->ExpectGone("ERROR 61");
  EXPECT_EQ(scratch.Snapshot(), before);
  session->LimitFileSize(-1).Type("4").ExpectExit(0);
  EXPECT_EQ(PinfallIn(".BDA"), 300);
  EXPECT_EQ(Saved<BowlerRecord>(".BOL"), league.BowlerRecords);
}

TEST_F(ExitMenu, ShellsOutAndComesBack) {
  Open({"/F:TEST"}, {.environment = {{"COMSPEC", "/bin/sh"}}}).Type("05");
  // The typed line itself does not contain 42, so finding it shows that the shell ran the command.
  session->Answer("Type 'EXIT' to return to Pintally", "echo $((6*7)){Enter}");
  session->Answer("42", "exit{Enter}").Answer("EXIT MENU", "{Esc}").Expect("MAIN MENU");
}

}  // namespace
}  // namespace pins::test
