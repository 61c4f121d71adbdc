#pragma once

#include "league/kit/state.h"

namespace pins::pinlore {

// Prints the season of one bowler, of a team's bowlers or of all, until the user presses Esc.
void PrintBowlerStatsSheets(State& state);

}  // namespace pins::pinlore
