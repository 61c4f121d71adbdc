// The blank form on which a captain notes the scores of a match.
#pragma once

#include <string>
#include <vector>

#include "league/print/sheet_writer.h"
#include "league/records/league.h"
#include "pintally/sheets/items.h"

namespace pins::pintally {

struct Fixture {
  std::vector<int> teams;  // One or two indexes into `TeamTable`.
  std::string lane;        // The first team's; the second has the next. Empty when not yet known.
};

// The league's title and a form for each team.
void PrintCaptainSheet(const League& league, const Fixture& fixture, SheetWriter& sheet,
                       const Progress& announce);

}  // namespace pins::pintally
