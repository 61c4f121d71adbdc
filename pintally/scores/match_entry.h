#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// Takes one match after the other from its captain sheet, and posts those that the user accepts.
void EnterScoresByCaptainSheet(State& state);

}  // namespace pins::pintally
