#pragma once

#include "pintally/sheets/sheet.h"

namespace pins::pintally {

// The teams by points won, plain or with pinfall, percentage and high scores.
void PrintTeamStandings(const SheetJob& job);

}  // namespace pins::pintally
