#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

enum class AfterExitMenu { MainMenu, Restart };

// The one place where a loaded league is saved. It may end the program.
AfterExitMenu StatsExitMenu(State& state);

}  // namespace pins::pintally
