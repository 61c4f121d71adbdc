// The parts that the exit menus of both programs are made of.
#pragma once

#include <string>
#include <vector>

#include "league/kit/state.h"

namespace pins {

// Runs the exit menu in place of the main menu. Esc chooses the row under the bar, like Enter.
int SelectFromExitMenu(State& state, std::vector<std::string> lines);

// True only for a "Y" that Esc did not take back.
bool UserIsSure(State& state);

// Runs the command interpreter, and puts the screen back when it ends.
void ShellToDos(State& state);

}  // namespace pins
