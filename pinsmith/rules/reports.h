// The reports of a team's or a bowler's weeks between two dates.
#pragma once

#include <span>

#include "pinsmith/rules/totals.h"
#include "pinsmith/rules/weeks.h"
#include "platform/output.h"

namespace pins::pinsmith {

// Writes reports, one after another, for one range of dates.
class ReportWriter {
 public:
  ReportWriter(Output& output, DateRange range) : output_(output), range_(std::move(range)) {}

  // `weeks` are the owner's within the range; `totals` are empty ones to count on from.
  void Write(const TeamRecord& team, std::span<const TeamWeekRecord> weeks, TeamTotals totals);
  void Write(const BowlerRecord& bowler, std::span<const BowlerWeekRecord> weeks,
             BowlerTotals totals);

 private:
  Output& output_;
  DateRange range_;
  bool fresh_ = true;
};

}  // namespace pins::pinsmith
