#pragma once

#include "league/kit/state.h"

namespace pins::season {

// Prints the league's schedule: one for each team division when the divisions never meet.
void PrintSchedules(State& state);

}  // namespace pins::season
