#pragma once

#include <string_view>
#include <vector>

#include "league/print/sheet_writer.h"
#include "league/records/groups.h"
#include "league/records/league.h"
#include "pinlore/sheets/bowler_season.h"

namespace pins::pinlore {

// A bowler's season, series by series. The league and the weeks must outlive it.
class BowlerSheets {
 public:
  BowlerSheets(const League& league, const std::vector<BowlerWeekRecord>& weeks);

  // The bowler's series are those under the same names in any letter case.
  void Print(SheetWriter& sheet, const BowlerRecord& bowler, std::string_view team_name) const;

 private:
  void PrintStringFigures(SheetWriter& sheet, const BowlerSeason& season) const;

  const League& league_;
  Groups<BowlerWeekRecord> series_;

  // The strings in the whole file's longest series and in its last one. They decide how many
  // columns of low and high strings every sheet has.
  Count most_strings_ = 0;
  Count last_strings_ = 0;
};

}  // namespace pins::pinlore
