#pragma once

#include "league/kit/state.h"

namespace pins::pinlore {

// Prints the season of one team or of all, until the user presses Esc.
void PrintTeamStatsSheets(State& state);

}  // namespace pins::pinlore
