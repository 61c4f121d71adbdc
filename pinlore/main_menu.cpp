/*
 * Runs the main menu and the exit menu below it, each as a loop that shows its rows again after a
 * choice has been carried out. The way out of the program is the exit menu, where the user has to
 * confirm it.
 */
#include "pinlore/main_menu.h"

#include "league/kit/errors.h"
#include "league/kit/exit_menu.h"
#include "league/kit/start_up.h"
#include "pinlore/bowler_stats.h"
#include "pinlore/recap.h"
#include "pinlore/schedules.h"
#include "pinlore/team_stats.h"

namespace pins::pinlore {
namespace {

// Both enums follow the order of the rows in their menus, whose row numbers are cast to them.
enum class MainRow { BowlerStats, TeamStats, Schedules, Recap, Exit };
enum class ExitRow { MainMenu, Shell, Exit };

void DoSeasonExitChoice(State& state, ExitRow row) {
  if (row == ExitRow::Shell) ShellToDos(state);
  // A user who is not sure drops back into the exit menu's loop.
  if (row == ExitRow::Exit && UserIsSure(state)) ExitProgram(state);
}

void SeasonExitMenu(State& state) {
  while (true) {
    const auto row = static_cast<ExitRow>(SelectFromExitMenu(
        state, {" 1)   Main Menu     ", " 2)  Shell to DOS   ", " 3)     Exit        "}));
    if (row == ExitRow::MainMenu) return;
    DoSeasonExitChoice(state, row);
  }
}

}  // namespace

void SeasonMainMenu(State& state) {
  const std::vector<std::string> lines = {" 1)  Bowler Stats   ", " 2)   Team Stats    ",
                                          " 3)   Schedules     ", " 4)    Recap        ",
                                          " 5)     EXIT        "};
  // Nothing may leave this loop: the function is declared [[noreturn]], so returning would be
  // undefined behaviour.
  while (true) {
    switch (static_cast<MainRow>(SelectFromMainMenu(state, lines))) {
      case MainRow::BowlerStats: PrintBowlerStatsSheets(state); break;
      case MainRow::TeamStats: PrintTeamStatsSheets(state); break;
      case MainRow::Schedules: PrintSchedules(state); break;
      case MainRow::Recap: PrintBowlerRecap(state); break;
      case MainRow::Exit: SeasonExitMenu(state); break;
      default: EndWithError(state, "MAIN MENU ERROR! Press 'Enter'");
    }
  }
}

}  // namespace pins::pinlore
