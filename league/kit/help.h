#pragma once

#include "league/kit/state.h"

namespace pins {

// The F1 window: the topic's help file, a page at a time.
void ShowHelp(State& state, Topic topic);

}  // namespace pins
