#pragma once

#include "league/kit/state.h"

namespace pins {

enum class NameList { Bowlers, Teams };

// The F2 and F3 windows: every slot's name, ten to a page.
void ShowNameList(State& state, NameList kind);

}  // namespace pins
