// Offers to carry a new name into the other files, which are then changed at once.
#pragma once

#include "league/records/records.h"
#include "pinsmith/panels/editor.h"

namespace pins::pinsmith {

void PropagateRename(const Editor& editor, const TeamRecord& before, const TeamRecord& after);
void PropagateRename(const Editor& editor, const BowlerRecord& before, const BowlerRecord& after);

}  // namespace pins::pinsmith
