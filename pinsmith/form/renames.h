// Offers to carry a new name into the other files, which are then changed at once.
#pragma once

#include <vector>

#include "league/records/records.h"
#include "pinsmith/panels/editor.h"

namespace pins::pinsmith {

// The record of slot `number` is to become `after`.
void PropagateRename(const Editor& editor, const std::vector<TeamRecord>& slots, int number,
                     const TeamRecord& after);
void PropagateRename(const Editor& editor, const std::vector<BowlerRecord>& slots, int number,
                     const BowlerRecord& after);

}  // namespace pins::pinsmith
