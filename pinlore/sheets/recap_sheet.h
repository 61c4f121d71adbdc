#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league/print/sheet_writer.h"
#include "league/records/groups.h"
#include "league/records/league.h"

namespace pins::pinlore {

// The series bowled on one date. Names match a bowler's only in the same letter case. The league
// must outlive it.
class RecapSheets {
 public:
  RecapSheets(const League& league, const std::vector<BowlerWeekRecord>& weeks, std::string date);

  void PrintBowler(SheetWriter& sheet, const BowlerRecord& bowler) const;
  void PrintEverybody(SheetWriter& sheet) const;
  // The bowlers who are in the division now, and an empty line.
  void PrintDivision(SheetWriter& sheet, int division) const;

 private:
  std::string Title() const;
  bool IsInDivision(const BowlerWeekRecord& week, int division) const;
  void PrintLine(SheetWriter& sheet, const BowlerWeekRecord& week) const;

  const League& league_;
  std::string date_;
  std::vector<BowlerWeekRecord> series_;
  Groups<BowlerRecord> slots_;
};

// By how much a series beat the bowler's average without it; never negative.
Count PinsOverAverage(const BowlerRecord& bowler, const BowlerWeekRecord& week);

}  // namespace pins::pinlore
