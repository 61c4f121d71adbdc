#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Offers to change the league's title, then finds teams by name and edits them until Esc.
void EditTeamData(State& state);

}  // namespace pins::pintally
