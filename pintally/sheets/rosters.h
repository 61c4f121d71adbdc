#pragma once

#include "league/records/sorting.h"
#include "pintally/sheets/sheet.h"

namespace pins::pintally {

// The teams two abreast, each with its bowlers in this order and the sum of their averages.
void PrintTeamRosters(const SheetJob& job, const BowlerOrder& order);

}  // namespace pins::pintally
