#pragma once

#include "league/kit/state.h"

namespace pins::stats {

// Offers to change the league's title, then finds teams by name and edits them until Esc.
void EditTeamData(State& state);

}  // namespace pins::stats
