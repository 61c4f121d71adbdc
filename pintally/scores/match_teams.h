#pragma once

#include <optional>

#include "league/kit/state.h"
#include "pintally/rules/match.h"

namespace pins::pintally {

// Asks until two teams are named that may meet. Nothing when the user has no more matches.
std::optional<Pairing> AskPairing(State& state);

}  // namespace pins::pintally
