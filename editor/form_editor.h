// The full-screen editors of the team file and the bowler file.
#pragma once

#include "editor/editor.h"

namespace pins::editor {

void EditTeams(const Editor& editor);
void EditBowlers(const Editor& editor);

}  // namespace pins::editor
