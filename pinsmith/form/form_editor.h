// The full-screen editors of the team file and the bowler file.
#pragma once

#include "pinsmith/panels/editor.h"

namespace pins::pinsmith {

void EditTeams(const Editor& editor);
void EditBowlers(const Editor& editor);

}  // namespace pins::pinsmith
