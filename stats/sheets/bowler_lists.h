#pragma once

#include "stats/sheets/sheet.h"

namespace pins::stats {

// The team rosters, on the sheet by team; then each division's averages and high scores, with the
// ladies and the men side by side.
void PrintBowlerLists(const SheetJob& job);

}  // namespace pins::stats
