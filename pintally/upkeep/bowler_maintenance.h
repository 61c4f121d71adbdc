// Changing who is in the league. Nothing here touches a file.
#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

void EditBowlerData(State& state);
// Offers one empty slot after the other, until Esc.
void AddBowler(State& state);
void DeleteBowler(State& state);

}  // namespace pins::pintally
