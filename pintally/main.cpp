// Pintally keeps a league and prints its sheets.
#include "league/kit/start_up.h"
#include "pintally/main_menu.h"
#include "platform/terminal.h"

namespace pins::pintally {
namespace {

constexpr Program kPintally = {
    .name = "Pintally",
    .start_topic = Topic::Start,
    .league_name_topic = Topic::LeagueName,
    .main_menu_topic = Topic::MainMenu,
    .exit_menu_topic = Topic::ExitMenu,
    .team_file_error = "TEAM DATA ERROR! Press 'Enter'",
    .bowler_file_error = "BOWLER DATA ERROR! Press 'Enter'",
    .config_file_error = "INVALID CONFIG DATA! - Press 'Enter'",
    .makes_leagues = true,
};

[[noreturn]] void StatsStartUp(const CommandTail& tail) {
  OpenTerminal(kPintally.name);
  // Each pass builds a new State, so a restart carries nothing over from the league before it.
  // StatsMainMenu returns only for that restart.
  while (true) {
    State state = StartUp(kPintally, tail);
    // The outcome is handed on instead of being judged here, because a control file that is not
    // found means a new league and not a failure.
    const Error control = ChooseLeague(state, tail);
    StatsMainMenu(state, control);
  }
}

}  // namespace
}  // namespace pins::pintally

int main(int argc, char** argv) {
  // Skips the program's own name; with no arguments the range is empty.
  pins::pintally::StatsStartUp(pins::ParseCommandTail({argv + 1, argv + argc}));
}
