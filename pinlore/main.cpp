// Pinlore prints a league's season: statistics, recaps and schedules. It changes no league file.
#include <array>

#include "league/kit/start_up.h"
#include "pinlore/main_menu.h"
#include "platform/terminal.h"

namespace pins::pinlore {
namespace {

constexpr auto kSeasonInputRules = std::to_array<InputRule>({
    {.mode = InputMode::Score, .characters = "AVGHNMBO/-.+", .digits = true},
    {.mode = InputMode::Date, .characters = "-", .digits = true},
});

constexpr Program kPinlore = {
    .name = "Pinlore",
    .start_topic = Topic::SeasonStart,
    .league_name_topic = Topic::SeasonLeagueName,
    .main_menu_topic = Topic::SeasonMainMenu,
    .exit_menu_topic = Topic::SeasonExitMenu,
    .team_file_error = "Error in Team Data! Press 'Enter'",
    .bowler_file_error = "Error in Bowler Data! Press 'Enter'",
    .config_file_error = "Error in Config Data! - Press 'Enter'",
    .always_lists_last_name_first = true,
    .own_input_rules = kSeasonInputRules,
};

[[noreturn]] void SeasonStartUp(const CommandTail& tail) {
  OpenTerminal(kPinlore.name);
  State state = StartUp(kPinlore, tail);
  // Pinlore asks for other leagues until it has loaded a control file.
  static_cast<void>(ChooseLeague(state, tail));
  LoadLeagueData(state);
  SeasonMainMenu(state);
}

}  // namespace
}  // namespace pins::pinlore

int main(int argc, char** argv) {
  pins::pinlore::SeasonStartUp(pins::ParseCommandTail({argv + 1, argv + argc}));
}
