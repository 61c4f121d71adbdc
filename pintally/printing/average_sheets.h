#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Prints average sheets and databases, one after the other, until Esc or a failed printout.
void PrintAverageSheets(State& state);

}  // namespace pins::pintally
