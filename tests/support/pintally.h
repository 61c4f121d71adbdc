#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "league/records/files.h"
#include "tests/support/leagues.h"
#include "tests/support/session.h"

namespace pins::test {

// For tests of the real Pintally. Change `league` as the test needs, then `Open` it.
class PintallyTest : public testing::Test {
 protected:
  // Starts the program on whatever the scratch directory holds, and passes its start prompt.
  Session& Start(const std::vector<std::string>& arguments = {"/F:TEST"}, Setting setting = {}) {
    return session.emplace(scratch, program, arguments, setting)
        .Answer("Press F1 for Help, 'Enter' to Start", "{Enter}");
  }

  // Writes `league` to the disk and waits for its main menu.
  Session& Open(const std::vector<std::string>& arguments = {"/F:TEST"}, Setting setting = {}) {
    WriteLeague(scratch, league);
    return Start(arguments, setting).Expect("MAIN MENU");
  }

  // Leaves from the main menu, once it shows, with "Save & Exit".
  void SaveAndExit() { session->Answer("MAIN MENU", "0").Answer("EXIT MENU", "4").ExpectExit(0); }

  template <typename RecordType>
  std::vector<RecordType> Saved(std::string_view extension) const {
    return ParseRecords<RecordType>(scratch.Read(league.File(extension)));
  }

  std::string program = "pintally";  // Pinlore starts in the same way.
  League league = MakeLeague(
      {Team({"Eagles", "1", "+5", "10", "6", "400", "1100", "9000"}), Team({"Owls", "1", "+0"})}, 2,
      {Bowler({"Lee", "Ann", "F", "1", "Eagles", "N", "30", "4695", "156.5", "520", "200", "60"}),
       Bowler({"Small", "Bo", "M", "1", "Owls", "N"}),
       Bowler({"Smith", "John", "M", "1", "Eagles", "Y", "3", "540", "180", "540", "190"})});
  Scratch scratch;
  std::optional<Session> session;
};

}  // namespace pins::test
