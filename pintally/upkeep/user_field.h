// The counter that a league keeps for each bowler, for whatever it likes.
#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Offers to add 1, or asks for the value, as the league's options say. False after Esc.
bool AskUserField(State& state, BowlerRecord& bowler);

// Does that for each bowler that a search finds.
void UpdateUserField(State& state);

}  // namespace pins::pintally
