#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Asks for each team's points and high scores of the week, for leagues without captain sheets.
void EnterTeamPoints(State& state);

}  // namespace pins::pintally
