#pragma once

#include "league/kit/state.h"

namespace pins::pinlore {

// Runs the main menu of a loaded league until the user ends the program.
[[noreturn]] void SeasonMainMenu(State& state);

}  // namespace pins::pinlore
