// An average sheet or a database sheet, from its first line to its form feed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "league/print/sheet_writer.h"
#include "league/records/league.h"
#include "pintally/sheets/items.h"
#include "pintally/sheets/print_format.h"

namespace pins::pintally {

// All that the sections of one sheet are made from, and where they go.
struct SheetJob {
  const League& league;
  SheetType type;
  const PrintOptionList& options;
  std::string date;
  SheetWriter& sheet;

  // The bowlers' weekly file, for the club lists.
  Result<std::vector<BowlerWeekRecord>> weeks = Error::NotFound;
  // For the databases, which ask `stop_wanted` after every record.
  bool omit_blank_records = false;
  std::function<bool()> stop_wanted = [] { return false; };

  Progress announce = [](std::string_view) {};
};

// Fails, and leaves the sheet unfinished, when the club lists need weeks that could not be read.
Error PrintSheet(const SheetJob& job);

}  // namespace pins::pintally
