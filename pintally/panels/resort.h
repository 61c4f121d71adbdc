// Putting the league's records back into the order of their names, with a word to the user.
#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

void ResortBowlers(State& state);
void ResortTeams(State& state);

}  // namespace pins::pintally
