// Offers to carry a new name into the other files, which are then changed at once.
#pragma once

#include "editor/editor.h"
#include "league/records/records.h"

namespace pins::editor {

void PropagateRename(const Editor& editor, const TeamRecord& before, const TeamRecord& after);
void PropagateRename(const Editor& editor, const BowlerRecord& before, const BowlerRecord& after);

}  // namespace pins::editor
