#pragma once

#include <optional>

#include "league/kit/state.h"
#include "stats/scoring/match.h"

namespace pins::stats {

// Asks until two teams are named that may meet. Nothing when the user has no more matches.
std::optional<Pairing> AskPairing(State& state);

}  // namespace pins::stats
