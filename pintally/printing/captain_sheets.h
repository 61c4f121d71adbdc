#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Prints blank captain sheets, match after match, until Esc or a failed printout.
void MakeCaptainSheets(State& state);

}  // namespace pins::pintally
