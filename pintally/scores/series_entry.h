#pragma once

#include <optional>
#include <string>

#include "league/kit/drawing.h"
#include "league/kit/state.h"

namespace pins::pintally {

// The name under which Pintally's own screens report an error.
inline constexpr std::string_view kMainModule = "PINTALLY";

// Reads one score entry at the place until the rules accept it, with a tone for each that they
// refuse. Nothing after Esc.
std::optional<std::string> AskScoreEntry(State& state, const BowlerRecord& bowler, Position place,
                                         Ink ink);

// Finds bowlers with the search panel, and takes and posts a series for each that the user accepts.
void EnterScoresBySearchPanel(State& state);

}  // namespace pins::pintally
