#pragma once

#include "pintally/sheets/sheet.h"

namespace pins::pintally {

// The team rosters, on the sheet by team; then each division's averages and high scores, with the
// ladies and the men side by side.
void PrintBowlerLists(const SheetJob& job);

}  // namespace pins::pintally
