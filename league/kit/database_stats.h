#pragma once

#include "league/kit/state.h"

namespace pins {

// The F4 window: how full the league is. Does nothing before a league is loaded.
void ShowDatabaseStats(State& state);

}  // namespace pins
