#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Empties the slot and asks for a new bowler's six personal fields, storing each as it is given.
// An empty last name leaves the slot empty. False after Esc.
bool EnterBowlerForm(State& state, BowlerRecord& bowler);

}  // namespace pins::pintally
