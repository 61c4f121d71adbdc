#pragma once

#include "pinsmith/panels/editor.h"

namespace pins::pinsmith {

// Asks for the number of teams and of bowlers per team, which can only grow, and grows the files.
void ChangeLeagueSize(const Editor& editor);

}  // namespace pins::pinsmith
