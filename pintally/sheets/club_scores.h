#pragma once

#include "pintally/sheets/sheet.h"

namespace pins::pintally {

// The weekly series or strings that reached the club's minimum, by division and sex. A league
// without a weekly file gets the first heading and no more; one that is unreadable is a failure.
Error PrintClubScores(const SheetJob& job);

}  // namespace pins::pintally
