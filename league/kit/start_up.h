// The road that both programs take from their command line to their main menu.
#pragma once

#include <string>
#include <vector>

#include "league/kit/command_tail.h"
#include "league/kit/menu.h"
#include "league/kit/state.h"

namespace pins {

// A state with no league in it yet, and a blank screen.
State StartUp(const Program& program, const CommandTail& tail);

// Shows the start prompt, settles the league that the command line names, or else one typed or
// picked, and loads its control file. A name that leads to no league that the program can open is
// said to be no league, and another is asked for. Esc at the question ends the program.
Error ChooseLeague(State& state, const CommandTail& tail);

// Tells the user, and returns true, when the league has more slots than `MaxBowlers`.
bool RefuseOversizedLeague(State& state);

// Loads the rest of a league whose control file has been loaded, or ends the program.
void LoadLeagueData(State& state);

// Starts a pass of the main menu: undoes whatever the last action left, and draws the menu.
Menu DrawMainMenu(State& state, std::vector<std::string> lines);

// Runs the main menu with the key help below it. Esc chooses the last row.
int SelectFromMainMenu(State& state, std::vector<std::string> lines);

}  // namespace pins
