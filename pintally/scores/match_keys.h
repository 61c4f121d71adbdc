#pragma once

#include "pintally/scores/match_screen.h"

namespace pins::pintally {

// Serves F5 to F8 for the line under the bar. Any other key does nothing.
void ServeSheetKey(State& state, CaptainSheet& sheet, Key key, int line);

}  // namespace pins::pintally
