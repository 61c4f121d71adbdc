#pragma once

#include "league/kit/state.h"

namespace pins::pinlore {

// Prints the league's schedule: one for each team division when the divisions never meet.
void PrintSchedules(State& state);

}  // namespace pins::pinlore
