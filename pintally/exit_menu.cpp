/*
 * Runs the exit menu until a choice ends the program or gives the main menu a result to act on.
 * Rows that save go on only after a successful save, and the plain Resume and Exit rows go on only
 * once the user is sure. A refusal, a failed save or a return from the shell shows the menu again.
 */
#include "pintally/exit_menu.h"

#include "league/kit/errors.h"
#include "league/kit/exit_menu.h"
#include "league/kit/league_files.h"
#include "league/kit/messages.h"

namespace pins::pintally {
namespace {

// In the order of the lines in SelectExitRow, whose selected index is cast straight to this type:
// index 0 is MainMenu, index 5 is Exit.
enum class ExitRow { MainMenu, SaveAndResume, Resume, SaveAndExit, Shell, Exit };

ExitRow SelectExitRow(State& state) {
  return static_cast<ExitRow>(SelectFromExitMenu(
      state, {" 1)   Main Menu     ", " 2) Save & Resume   ", " 3)    Resume       ",
              " 4)  Save & Exit    ", " 5)  Shell to DOS   ", " 6)     Exit        "}));
}

// A failure, which changes no file, is told.
bool SaveLeague(State& state) {
  if (!Failed(SaveLeagueFiles(state))) return true;
  ShowError(state);
  ClearMessageArea();
  return false;
}

}  // namespace

AfterExitMenu StatsExitMenu(State& state) {
  while (true) {
    switch (SelectExitRow(state)) {
      case ExitRow::MainMenu: return AfterExitMenu::MainMenu;
      case ExitRow::SaveAndResume:
        if (SaveLeague(state)) return AfterExitMenu::Restart;
        break;
      case ExitRow::Resume:
        if (UserIsSure(state)) return AfterExitMenu::Restart;
        break;
      case ExitRow::SaveAndExit:
        if (SaveLeague(state)) ExitProgram(state);
        break;
      case ExitRow::Shell: ShellToDos(state); break;
      case ExitRow::Exit:
        if (UserIsSure(state)) ExitProgram(state);
        break;
    }
  }
}

}  // namespace pins::pintally
