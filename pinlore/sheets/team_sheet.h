#pragma once

#include <vector>

#include "league/print/sheet_writer.h"
#include "league/records/groups.h"
#include "league/records/league.h"

namespace pins::pinlore {

// A team's season, match by match. The league and the weeks must outlive it.
class TeamSheets {
 public:
  TeamSheets(const League& league, const std::vector<TeamWeekRecord>& weeks);

  // The team's matches are those under its name in any letter case.
  void Print(SheetWriter& sheet, const TeamRecord& team) const;

 private:
  const League& league_;
  Groups<TeamWeekRecord> matches_;
};

}  // namespace pins::pinlore
