#pragma once

#include "pintally/sheets/sheet.h"

namespace pins::pintally {

// Every slot, or every team, on a line with all its fields.
void PrintBowlerDatabase(const SheetJob& job);
void PrintTeamDatabase(const SheetJob& job);

}  // namespace pins::pintally
