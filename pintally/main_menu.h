#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Loads the chosen league, or has a new one set up, and runs the main menu. Returns only when the
// user asks for a restart.
void StatsMainMenu(State& state);

}  // namespace pins::pintally
