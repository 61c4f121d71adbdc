#pragma once

#include "stats/sheets/sheet.h"

namespace pins::stats {

// The teams by points won, plain or with pinfall, percentage and high scores.
void PrintTeamStandings(const SheetJob& job);

}  // namespace pins::stats
