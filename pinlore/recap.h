#pragma once

#include "league/kit/state.h"

namespace pins::pinlore {

// Prints one date's series, of one bowler or of all, until the user presses Esc.
void PrintBowlerRecap(State& state);

}  // namespace pins::pinlore
