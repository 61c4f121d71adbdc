#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// The name under which Pintally's own screens report an error.
inline constexpr std::string_view kMainModule = "PINTALLY";

// Finds bowlers with the search panel, and takes and posts a series for each that the user accepts.
void EnterScoresBySearchPanel(State& state);

}  // namespace pins::pintally
