// Asking whose sheet to print. An unknown name brings up the list of names, and the question again.
#pragma once

#include "league/kit/state.h"

namespace pins::pinlore {

// The slot of the bowler typed as "First Last"; null after Esc.
const BowlerRecord* AskBowler(State& state);

// What becomes of "~", the name of an empty team slot and the team of a bowler who has none.
enum class NoTeam { Refused, Allowed };

// Null after Esc.
const TeamRecord* AskTeam(State& state, NoTeam no_team);

}  // namespace pins::pinlore
