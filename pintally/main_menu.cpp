/*
 * Brings the chosen league into memory and then runs the main menu, sending each choice to the
 * screen that does the work. LoadLeague judges the outcome of the control file; if it leaves the
 * league unloaded, OfferSetup repeats until LeagueLoaded is set. After that the menu loops for as
 * long as the exit menu does not ask for a restart. The score and sheet rows open a sub-menu
 * first, through RunSubMenu.
 */
#include "pintally/main_menu.h"

#include "league/kit/drawing.h"
#include "league/kit/errors.h"
#include "league/kit/league_files.h"
#include "league/kit/messages.h"
#include "league/kit/start_up.h"
#include "pintally/exit_menu.h"
#include "pintally/printing/average_sheets.h"
#include "pintally/printing/captain_sheets.h"
#include "pintally/scores/match_entry.h"
#include "pintally/scores/series_entry.h"
#include "pintally/upkeep/bowler_maintenance.h"
#include "pintally/upkeep/options_editor.h"
#include "pintally/upkeep/setup.h"
#include "pintally/upkeep/team_maintenance.h"
#include "pintally/upkeep/team_points.h"
#include "pintally/upkeep/user_field.h"

namespace pins::pintally {
namespace {

// In the order of MainMenuLines, since the selected index is cast to this type. The row labelled 0
// comes last, so Exit has index 9. A row added or moved here must be added or moved there too.
enum class MainRow {
  Options,
  Scores,
  EditBowler,
  AddBowler,
  DeleteBowler,
  UserField,
  TeamPoints,
  EditTeam,
  Print,
  Exit,
};

// Built anew for each showing, because the first line depends on whether a league is loaded and
// the sixth holds a title that is kept among the options.
std::vector<std::string> MainMenuLines(const State& state) {
  return {state.LeagueLoaded ? " 1) Options/Defaults" : " 1)     SETUP       ",
          " 2) BOWLER - Scores ",
          " 3) BOWLER - Edit   ",
          " 4) BOWLER - Add    ",
          " 5) BOWLER - Delete ",
          " 6) " + state.league.ConfigLines.Text(Option::UserFieldTitle) + " ",
          " 7) TEAM   - Points ",
          " 8) TEAM   - Edit   ",
          " 9) Print Options   ",
          " 0)     EXIT        "};
}

struct Choice {
  std::string line;
  void (*action)(State&);
};

// Each line stands beside its action, so the selected row indexes the choices directly and the two
// cannot get out of step. Esc runs nothing and leads back to the main menu.
void RunSubMenu(State& state, std::string_view title, Topic topic,
                const std::vector<Choice>& choices) {
  std::vector<std::string> lines;
  lines.reserve(choices.size());
  for (const Choice& choice : choices) lines.push_back(choice.line);

  const Selection selection = SelectFromSubMenu(state, title, topic, std::move(lines));
  if (!selection.EscapeStatus) choices[selection.SelectedRow].action(state);
}

void ScoreInputMenu(State& state) {
  RunSubMenu(state, "  SCORE INPUT MODE  ", Topic::ScoreInputMode,
             {{" 1) by Seach Panel  ", EnterScoresBySearchPanel},
              {" 2) by Captain Sheet", EnterScoresByCaptainSheet}});
}

void SelectSheetMenu(State& state) {
  RunSubMenu(
      state, " SELECT SHEET MENU  ", Topic::SelectSheetMenu,
      {{" 1) Average Sheets  ", PrintAverageSheets}, {" 2) Captain Sheets  ", MakeCaptainSheets}});
}

// A league without a control file is a new one, and stays unloaded.
void LoadLeague(State& state, Error control) {
  // Leaves LeagueLoaded as it is, which sends StatsMainMenu into setup. The named outcomes come
  // before the general check so that each ends with its own message. The order relies on
  // EndWithError not returning, or the data would be loaded after a failure.
  if (control == Error::NotFound) return;
  if (control == Error::InUse) EndWithError(state, kLeagueBeingSaved);
  if (control == Error::Unfinished) EndWithError(state, kLeagueSaveUnfinished);
  if (control == Error::Scattered) EndWithError(state, kLeagueScattered);
  if (Failed(control)) EndWithError(state, "CONTROL ERROR! Press 'Enter'");
  LoadLeagueData(state);
}

// The main menu with only its first row to choose.
void OfferSetup(State& state) {
  Menu menu = DrawMainMenu(state, MainMenuLines(state));
  // Cut only after drawing: all ten rows stay on the screen, but the pointer can reach just the
  // first. The selected row therefore needs no check, and anything but Esc means setup.
  menu.ScreenLines.resize(1);
  ShowMessageBox(state, "New League. Select 'SETUP' to begin.", Tone::Error);
  if (MenuSelect(state, menu).EscapeStatus) ExitProgram(state);
  LeagueSetup(state);
}

}  // namespace

void StatsMainMenu(State& state, Error control) {
  // Setup can come back without a loaded league, so it is offered again until there is one. The
  // rows below can then count on a loaded league.
  LoadLeague(state, control);
  while (!state.LeagueLoaded) OfferSetup(state);

  while (true) {
    switch (static_cast<MainRow>(SelectFromMainMenu(state, MainMenuLines(state)))) {
      case MainRow::Options: EditDefaults(state); break;
      case MainRow::Scores: ScoreInputMenu(state); break;
      case MainRow::EditBowler: EditBowlerData(state); break;
      case MainRow::AddBowler: AddBowler(state); break;
      case MainRow::DeleteBowler: DeleteBowler(state); break;
      case MainRow::UserField: UpdateUserField(state); break;
      case MainRow::TeamPoints: EnterTeamPoints(state); break;
      case MainRow::EditTeam: EditTeamData(state); break;
      case MainRow::Print: SelectSheetMenu(state); break;
      case MainRow::Exit:
        // The other result, MainMenu, just goes round the loop and draws the menu again.
        if (StatsExitMenu(state) == AfterExitMenu::Restart) return;
        break;
      default: EndWithError(state, "MAIN MENU ERROR! Press 'Enter'");
    }
  }
}

}  // namespace pins::pintally
