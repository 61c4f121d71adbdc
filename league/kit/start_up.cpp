#include "league/kit/start_up.h"

#include "league/kit/drawing.h"
#include "league/kit/errors.h"
#include "league/kit/file_picker.h"
#include "league/kit/league_files.h"
#include "league/kit/messages.h"
#include "league/records/files.h"

namespace pins {
namespace {

std::string AskLeagueName(State& state) {
  const Answer answer =
      Ask(state, "League Name or 'Enter':", kLongestFileName, InputMode::FileName);
  if (answer.EscapeStatus) ExitProgram(state);
  return answer.InputText.empty() ? DiskDir(state, LeagueControlFile) : answer.InputText;
}

}  // namespace

State StartUp(const Program& program, const CommandTail& tail) {
  Display().Clear();
  return {.program = program,
          .MaxBowlers = tail.MaxBowlers,
          .league = {.LeaguePath = tail.LeaguePath},
          .screen = {.MonochromeFlag = tail.MonochromeFlag, .hot_keys = {.help = true}}};
}

void ChooseLeague(State& state, const std::string& given_name) {
  std::string& name = state.league.LeagueName;
  name.clear();
  state.screen.HelpTopic = state.program.start_topic;
  while (name.empty()) {
    Acknowledge(state, "Press F1 for Help, 'Enter' to Start");
    state.screen.HelpTopic = state.program.league_name_topic;
    name = given_name.empty() ? AskLeagueName(state) : given_name;
  }
}

bool RefuseOversizedLeague(State& state) {
  if (state.league.SlotCount() <= state.MaxBowlers) return false;
  Acknowledge(state, "MAX. # BOWLERS:" + NumberText(state.MaxBowlers) + "  Press 'Enter'",
              Tone::Error);
  return true;
}

void LoadLeagueData(State& state) {
  const Program& program = state.program;
  if (RefuseOversizedLeague(state)) ExitProgram(state, ExitCode::Failure);
  if (Failed(LoadTeamData(state))) EndWithError(state, program.team_file_error);
  if (Failed(LoadBowlerData(state))) EndWithError(state, program.bowler_file_error);
  state.LeagueLoaded = true;

  // A league without a configuration file has the default options.
  const Error error = LoadConfigData(state);
  if (Failed(error) && error != Error::NotFound) EndWithError(state, program.config_file_error);
}

Menu DrawMainMenu(State& state, std::vector<std::string> lines) {
  ShowTitleBar(state, state.program.VersionLine(), WorkArea::Clear);
  state.screen.HelpTopic = state.program.main_menu_topic;
  state.screen.hot_keys = kMenuKeys;
  state.error = {};
  return DrawMenuBox(state, "      MAIN MENU     ", std::move(lines));
}

int SelectFromMainMenu(State& state, std::vector<std::string> lines) {
  const int last_row = static_cast<int>(lines.size()) - 1;
  const Menu menu = DrawMainMenu(state, std::move(lines));
  ShowKeyHelp(state);
  const Selection selection = MenuSelect(state, menu);
  return selection.EscapeStatus ? last_row : selection.SelectedRow;
}

}  // namespace pins
