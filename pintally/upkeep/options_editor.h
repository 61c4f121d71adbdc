#pragma once

#include "league/kit/state.h"

namespace pins::pintally {

// The league's options, on nine pages. A page is saved to the disk, or dropped, as it is left.
void EditDefaults(State& state);

}  // namespace pins::pintally
