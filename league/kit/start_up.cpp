#include "league/kit/start_up.h"

#include <utility>

#include "league/kit/drawing.h"
#include "league/kit/errors.h"
#include "league/kit/file_picker.h"
#include "league/kit/league_files.h"
#include "league/kit/messages.h"
#include "league/records/files.h"
#include "platform/files.h"

namespace pins {
namespace {

// Sets the league that the text names. A folder before the name is one in the command line's
// directory, spelled as given; without a name, the picker offers the leagues in it.
void SetLeague(State& state, std::string_view directory, std::string_view named) {
  const PathParts parts = TypedPath(named, kLongestFileName);
  League& league = state.league;
  league.LeaguePath = std::string(directory).append(parts.directory);
  league.LeagueName = UpperCase(parts.name);
  if (league.LeagueName.empty()) league.LeagueName = DiskDir(state, LeagueControlFile);
}

void AskLeague(State& state, std::string_view directory) {
  const Answer answer =
      Ask(state, "League Name or 'Enter':", kLongestTypedPath, InputMode::PathName);
  if (answer.EscapeStatus) ExitProgram(state);
  SetLeague(state, directory, answer.InputText);
}

// Whether the control file's load shows that the name leads to no league the program can open:
// to none in a folder that is not there, and for a program that makes no league, to none at all.
bool NamesNoLeague(const Program& program, Error error) {
  if (!program.makes_leagues) return Failed(error);
  return error == Error::NoPath || error == Error::BadName;
}

// What the user is told before being asked for another league.
std::string_view WhyAskedAgain(Error error) {
  if (error == Error::InUse) return kLeagueBeingSaved;
  if (error == Error::Unfinished) return kLeagueSaveUnfinished;
  if (error == Error::Scattered) return kLeagueScattered;
  return "No SUCH LEAGUE! Press 'Enter'";
}

}  // namespace

State StartUp(const Program& program, const CommandTail& tail) {
  Display().Clear();
  return {.program = program,
          .MaxBowlers = tail.MaxBowlers,
          .league = {.LeaguePath = tail.LeaguePath},
          .screen = {.MonochromeFlag = tail.MonochromeFlag, .hot_keys = {.help = true}}};
}

Error ChooseLeague(State& state, const CommandTail& tail) {
  std::string_view given = tail.LeagueName;
  while (true) {
    state.league.LeagueName.clear();
    state.screen.HelpTopic = state.program.start_topic;
    while (state.league.LeagueName.empty()) {
      Acknowledge(state, "Press F1 for Help, 'Enter' to Start");
      state.screen.HelpTopic = state.program.league_name_topic;
      // The command line's name is taken once: what it leaves open is asked for.
      if (given.empty()) {
        AskLeague(state, tail.LeaguePath);
      } else {
        SetLeague(state, tail.LeaguePath, std::exchange(given, {}));
      }
    }
    const Error error = LoadControl(state);
    if (!NamesNoLeague(state.program, error)) return error;
    Acknowledge(state, WhyAskedAgain(error), Tone::Error);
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
