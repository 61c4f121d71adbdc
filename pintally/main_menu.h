#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Loads the rest of the chosen league, given how the load of its control file went, or has a new
// one set up, and runs the main menu. Returns only when the user asks for a restart.
void StatsMainMenu(State& state, Error control);

}  // namespace pins::pintally
