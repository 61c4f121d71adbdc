#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Asks for a new league's size, teams and bowlers, and writes its four files. Only then does the
// league count as loaded.
void LeagueSetup(State& state);

// The title that a league gets for this answer.
std::string TitleOrDefault(const State& state, const std::string& answer);

}  // namespace pins::pintally
